/*
 * Plays Dummy on the screen by finger while reading the sandbox server's own round to know what is
 * going on. A hand runs from awaitDeal() through repeated turns, each of which reorders the hand,
 * asks the referee's strategy for a move, lifts the cards and taps the button. Server and screen
 * run apart, so nearly every step waits for a condition on one or both, and rechecks that the hand
 * is still on, since it can end during any wait. differences() compares the two sides card by
 * card.
 */
#include "drive/dummy_robot.h"

#include "core/event_dispatcher.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/dummy/strategy.h"
#include "sandbox/server.h"
#include "sandbox/table/private_rooms.h"

#include <fmt/format.h>

namespace drive {

using namespace ::dummy;
using hall::States;
namespace referee = sandbox::dummy;

namespace {

// Bounds playHand(), so that a hand which never finishes ends in a Failure.
constexpr int kMostMovesOfAHand = 200;

int me() {
    return hall::MyUserData().getId();
}

// Sorted, so that two melds of the same cards compare equal whatever their order.
CardList cardsOf(const std::vector<MeldedCard>& meld) {
    CardList cards;
    for (const MeldedCard& card : meld)
        cards.push_back(card.cardByte);
    return CardTools::sortCardsByValue(cards);
}

} // namespace

// Looked up on each call, since the controller changes with the screen. It throws away from the
// table, so conditions that may run elsewhere test the state first.
RoomController& DummyRobot::room() const {
    auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("the Dummy table is not on the screen");
    return *controller;
}

// Null while the server has no round for the user. The server's round can be ahead of what the
// screen shows.
const referee::Round* DummyRobot::round() const {
    return m_driver.sandboxServer().module<referee::DummyGame>().roundOf(me());
}

bool DummyRobot::inPlay() {
    return round() && !round()->over();
}

// The end of a hand puts the panel away and leaves the phase: only the next turn's phase brings the buttons back.
bool DummyRobot::myTurn() {
    // The order matters: inPlay() rules out a null round before it is read. The server's turn
    // alone is not enough; the buttons must be there to tap.
    return inPlay() && round()->current().uid == me() && room().section() != Section::SECTION_OTHER &&
           m_driver.shows("view_buttons");
}

void DummyRobot::sitAtATable() {
    takeASeat();
    m_driver.until([this] { return !room().seatsMoving(); }, "the seats to come to rest");
}

void DummyRobot::takeASeat() {
    hall::BaseGame* game = hall::app().getGame(kGameId);
    if (!game)
        throw Failure("Dummy is not installed");
    game->enterLobby();
    m_driver.waitFor(States::GameLobby);
    m_driver.until("room_1/btn_bg");
    m_driver.tap("room_1/btn_bg");
    m_driver.waitFor(States::GameRoom);
    // Seat 0 means that the user has none yet.
    m_driver.until([this] { return room().table().seats.getMySeatId() != 0; }, "a seat");
}

void DummyRobot::createPrivateRoom() {
    m_driver.logIn();
    m_driver.holdARoomCard();
    enterPrivateRoom(0);
    m_driver.until("privateRoomCreateSucLayout/text_content");
}

// From the lobby: the room of that code, or a new one with the room card for 0.
void DummyRobot::enterPrivateRoom(int code) {
    hall::BaseGame& game = *hall::app().getGame(kGameId);
    hall::app().checkAndDownloadRoomList(kGameId, 0);
    // Entering waits until the requested list has arrived.
    m_driver.until([&] { return !game.getRoomList().empty(); }, "the room list");
    // The code does double duty: 0 sets the flag for a new room, any other value names the room to
    // join.
    game.enterPrivateRoom(States::Lobby, code == 0, code);
}

// Works from whatever state the user was left in: seated already, it does nothing; offline, it
// restarts and logs in; elsewhere, it goes to the lobby. Then it makes sure of chips and a room
// card before it enters.
void DummyRobot::backToAPrivateRoom() {
    sandbox::Server& server = m_driver.sandboxServer();
    auto& rooms = server.module<sandbox::PrivateRooms>();
    if (hall::StateChange::currentState() == States::GameRoom && rooms.codeOf(me()))
        return;
    if (!server.hall.isOnline(me())) {
        core::dispatch(hall::message::Restart{});
        // Gives the restart a frame before the login begins.
        m_driver.step();
        m_driver.logIn();
    } else if (hall::StateChange::currentState() != States::Lobby) {
        hall::StateChange::changeState(States::Lobby);
        m_driver.reachLobby();
    }
    // The walk's world may have taken the chips that a seat there needs, or the room card.
    const int uid = me();
    const base::Chips stake = server.catalogue("private_rooms")["stake"].asInt64();
    if (server.wallet.balance(uid) < stake) {
        // Asks for twice the stake: with a stake of 1,000 the line is "chips 2000".
        m_driver.server(fmt::format("chips {}", 2 * stake));
        m_driver.wait(500ms);
    }
    const std::vector<int> open = rooms.codesOf(uid);
    // Only a new room needs the card; a user with an open room goes back to the last of those
    // listed.
    if (open.empty() && server.bag.count(uid, sandbox::Prop::RoomCard) == 0)
        server.bag.add(uid, sandbox::Prop::RoomCard, 1);
    enterPrivateRoom(open.empty() ? 0 : open.back());
    m_driver.until(
        [&] {
            // The state comes first because room() throws on any other screen. The code must be
            // there too, as it is dereferenced below.
            return hall::StateChange::currentState() == States::GameRoom && rooms.codeOf(uid) && !room().seatsMoving();
        },
        "a seat in the private room");
    // With the user alone at the table, a bot is called in to make two.
    if (rooms.tableOf(*rooms.codeOf(uid))->seated().size() < 2)
        m_driver.server("bot join");
}

void DummyRobot::goOnFromTheResult() {
    leaveTheResult("btn_go_on");
}

void DummyRobot::closeTheResult() {
    leaveTheResult("btn_close");
}

// The result may close by itself at any moment, so each wait also accepts its absence, and it is
// looked up again before the tap.
void DummyRobot::leaveTheResult(std::string_view button) {
    const auto result = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    if (!result())
        return;
    m_driver.until([&] { return !result() || !result()->isPlayAnim(); }, "the result to open");
    // A level reached in the hand brings its reward over the result; the player puts it away first.
    const auto reward = [] { return hall::windowManager().containsWindowByTag(hall::WindowTag::SharePopu); };
    if (reward()) {
        m_driver.until([&] { return !reward() || !reward()->isPlayAnim(); }, "the reward to open");
        // The reward may have gone while it was awaited; a back sent then would reach whatever
        // lies beneath.
        if (reward())
            m_driver.back();
        m_driver.until([&] { return !reward(); }, "the reward to close");
    }
    if (result())
        m_driver.tap("gameResultLayout/" + std::string(button));
    // Waits for the shade as well, so that the next tap does not come while it is still in sight.
    m_driver.until([&] { return !result() && !m_driver.shows("shade"); }, "the result to close");
}

void DummyRobot::awaitDeal() {
    // The result's clock is the time to get ready: the user goes on from it rather than waiting for it to close.
    const auto result = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; };
    m_driver.until([&] { return inPlay() || result() || m_driver.shows("btn_ready"); }, "the ready button or a deal",
                   90s);
    // Either the result or the ready button ended the wait. Without a result this call does
    // nothing; after it, a new hand may already be on, hence the second check.
    if (!inPlay())
        goOnFromTheResult();
    if (!inPlay() && m_driver.shows("btn_ready"))
        m_driver.tap("btn_ready");
    // The server deals before the screen shows it, so both the round and the cards in the row are
    // awaited.
    m_driver.until([this] { return inPlay() && !room().hand().cards().empty(); }, "a dealt hand", 90s);
}

int DummyRobot::playHand(const std::function<void()>& beforeEachMove) {
    awaitDeal();
    int moves = 0;
    while (inPlay()) {
        // The hand can end in another player's turn, which must end this wait too.
        m_driver.until([this] { return !inPlay() || myTurn(); }, "the user's turn", 120s);
        if (!inPlay())
            break;
        m_driver.wait(100ms);
        // Cards still flying would not be where the finger expects them.
        settle();
        if (beforeEachMove)
            beforeEachMove();
        playMove();
        // The 200th move still passes; the 201st throws.
        if (++moves > kMostMovesOfAHand)
            throw Failure("the hand does not end");
    }
    // The chips are compared once the result is in, or they would match the figures from before the settlement.
    m_driver.until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; },
                   "the result");
    m_driver.until([this] { return hall::MyUserData().getMoney() == m_driver.sandboxServer().wallet.balance(me()); },
                   "the payout");
    return moves;
}

void DummyRobot::settle() {
    m_driver.until([this] { return !room().cardsInFlight(); }, "the cards to land");
}

// Taps only the cards whose state is wrong, as a tap toggles: with A and B lifted and B and C
// wanted, it taps A and C. A wanted card that is not in the row is never tapped, and the check at
// the end throws.
void DummyRobot::lift(const CardRow& row, const CardList& wanted) {
    settle();
    m_driver.until([&row] { return !row.moving(); }, "the cards to settle");
    for (std::size_t i = 0; i < row.cards().size(); ++i) {
        const bool lifted = CardTools::isContainValue(row.selected(), row.cards()[i]);
        if (lifted != CardTools::isContainValue(wanted, row.cards()[i])) {
            m_driver.tapAt(row.centreOf(i));
            m_driver.step();
        }
    }
    // Compared sorted, since cards may have been lifted in another order.
    if (CardTools::sortCardsByValue(row.selected()) != CardTools::sortCardsByValue(wanted))
        throw Failure(fmt::format("tapping lifted {} instead of {}", toString(row.selected()), toString(wanted)));
}

// A player keeps the hand in an order of their own; the server never learns of it.
void DummyRobot::reorder(const CardRow& row) {
    settle();
    m_driver.until([&row] { return !row.moving(); }, "the cards to settle");
    const std::size_t count = row.cards().size();
    // The count of drags picks the places, so a run repeats exactly. With 7 cards, drag 0 goes
    // from 0 to 1, drag 1 from 1 to 4, drag 2 from 2 to 0.
    const std::size_t from = m_drags % count;
    const std::size_t to = (m_drags * 3 + 1) % count;
    // Counted even when the drag is skipped, or equal places, as 3 and 3 with 7 cards, would come
    // up again with the same hand.
    ++m_drags;
    if (count < 3 || from == to)
        return;
    const Card dragged = row.cards()[from];
    const int waysBack = room().waysBack();
    m_driver.drag(row.centreOf(from), row.dropPoint(from, to), 150ms);
    m_driver.step();
    // A way back that lands under the finger deals the hand anew, in the server's order.
    if (room().waysBack() != waysBack)
        return;
    // A hand of another size has changed for other reasons, so its places prove nothing about the
    // drag.
    if (row.cards().size() == count && row.cards()[to] != dragged)
        throw Failure(fmt::format("dragging {} to place {} left the hand as {}", toString(dragged), to + 1,
                                  toString(row.cards())));
}

void DummyRobot::playMove() {
    // The server may have played the hand out meanwhile.
    if (!inPlay())
        return;
    // The server plays for a player who was away too long; the player takes the cards back first.
    if (m_driver.shows("btn_cancle_trustee")) {
        m_driver.tap("btn_cancle_trustee");
        m_driver.until([this] { return !m_driver.shows("img_trustee_bg"); }, "the cards back");
        // The turn may have passed while the cards were being taken back.
        if (!myTurn())
            return;
    }
    reorder(room().hand());
    // Chosen from the server's round, so the choice does not depend on what the screen shows.
    make(referee::chooseMove(referee::viewOf(*round())));
}

void DummyRobot::make(const referee::Move& move) {
    m_driver.until([this] { return !inPlay() || myTurn(); }, "the user's turn", 120s);
    if (!inPlay())
        throw Failure("the hand is over before the move");
    settle();
    // A copy, to compare with later; `hand` below is a reference and follows the row as it
    // changes.
    const CardList before = room().hand().cards();
    const CardRow& hand = room().hand();
    std::visit(
        [&]<class Move>(const Move& chosen) {
            if constexpr (std::is_same_v<Move, DrawReq>) {
                m_driver.tap("btn_get_new");
            } else if constexpr (std::is_same_v<Move, PickUpReq>) {
                // Both selections must stand before the button is tapped: first the cards of the
                // pile, then those of the hand that go with them.
                lift(room().pile(), chosen.disCards);
                lift(hand, chosen.handCards);
                m_driver.tap("btn_first");
            } else if constexpr (std::is_same_v<Move, MeldReq>) {
                lift(hand, chosen.cards);
                m_driver.tap("btn_make_up");
            } else if constexpr (std::is_same_v<Move, LayOffReq>) {
                lift(hand, {chosen.card});
                m_driver.tap("btn_deposit");
            } else if constexpr (std::is_same_v<Move, DiscardReq>) {
                lift(hand, {chosen.card});
                m_driver.tap("btn_dis");
            } else if constexpr (std::is_same_v<Move, KnockReq>) {
                m_driver.tap("btn_knock");
            } else {
                // Takes every kind of move not named above, so a kind added to the variant would
                // end up here without a compile error.
                m_driver.tap("btn_once_knock");
            }
        },
        move);
    // A pick-up may give back as many cards as it takes, so the hand is compared whole.
    m_driver.until(
        [&] { return !inPlay() || room().hand().cards() != before || room().section() == Section::SECTION_OTHER; },
        "the move to be made");
}

// Gives an empty string when screen and server agree, otherwise each difference in turn. Only the
// check for hidden cards allows for cards in flight, so the rest is meaningful once they have
// landed.
std::string DummyRobot::differences() {
    const referee::Round* hand = round();
    if (!hand)
        return "no hand is being played";
    std::string found;
    // Whatever has landed must be in sight.
    if (const CardList hidden = room().hiddenCards(); !room().cardsInFlight() && !hidden.empty())
        found += fmt::format("{} landed out of sight; ", toString(hidden));
    // Both hands are sorted because the player's order is their own; the pile below is compared in
    // order.
    const CardList shown = CardTools::sortCardsByValue(room().hand().cards());
    const CardList held = CardTools::sortCardsByValue(hand->find(me())->hand);
    if (shown != held)
        found += fmt::format("the hand shows {} for {}; ", toString(shown), toString(held));
    if (room().pile().cards() != hand->pile())
        found += fmt::format("the pile shows {} for {}; ", toString(room().pile().cards()), toString(hand->pile()));
    for (const referee::Round::Player& player : hand->players()) {
        const auto& melds = room().meldsOf(player.seatId);
        const auto groups = hand->recordOf(player.uid, player.seatId).groups;
        // Unequal counts skip the loop, which keeps the index within both lists. The melds must
        // come in the same order, though the cards within one need not.
        bool same = melds.size() == groups.size();
        for (std::size_t i = 0; same && i < groups.size(); ++i)
            same = cardsOf(melds[i]) == cardsOf(groups[i]);
        if (!same)
            found += fmt::format("seat {} shows other melds; ", player.seatId);
    }
    return found;
}

} // namespace drive
