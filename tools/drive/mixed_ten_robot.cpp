/*
 * Plays Mixed Ten through the controls on the screen while reading the sandbox's round to decide
 * on moves and to judge what is shown. A turn goes through playTurn(): wait for it, let the cards
 * land, take the hand back from the server, draw, check again that the turn still stands, then
 * throw or win. The round comes and goes with each hand, so every wait asks for it anew instead of
 * holding a pointer across frames. The comparisons return text, empty when all agrees, and
 * agreement() repeats them over some frames so that a late packet is not reported.
 */
#include "drive/mixed_ten_robot.h"

#include "common/toolkit.h"
#include "games/mixed_ten/room/hand_card_ui.h"
#include "games/mixed_ten/room/hand_end.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "sandbox/mixed_ten/mixed_ten_game.h"
#include "sandbox/mixed_ten/strategy.h"
#include "sandbox/server.h"
#include "ui/button.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace drive {

using namespace ::mixed_ten;
using sandbox::mixed_ten::MixedTenGame;
using sandbox::mixed_ten::MixedTenTable;
using sandbox::mixed_ten::Round;

namespace {

// How many frames agreement() lets a difference last while nothing moves on the screen.
constexpr int kFramesForAPacket = 10;
// The limit while something does move, so that an animation that never ends cannot hide a
// difference for good.
constexpr int kFramesForAFlight = 240;
// Carries the centre of a card whose top is at topY to 120 above the card line; y grows downwards,
// so the drag subtracts it.
constexpr float kDragUp = CardConfig::topY + CardConfig::height / 2 - (CardConfig::cardLine - 120);

int me() {
    return hall::MyUserData().getId();
}

std::string describe(const CardList& cards) {
    return cards.empty() ? "nothing" : toString(cards);
}

// The screen may hold the cards in another order than the sandbox, so both sides are sorted before
// they are compared. The list is taken by value and the caller's order stays.
CardList sorted(CardList cards) {
    std::sort(cards.begin(), cards.end(), [](Card a, Card b) { return a.orderKey() < b.orderKey(); });
    return cards;
}

} // namespace

RoomController& MixedTenRobot::room() const {
    // The cast gives null for no controller as well as for another screen's, so both end in the
    // same failure.
    auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("the Mixed Ten table is not on the screen");
    return *controller;
}

const MixedTenTable& MixedTenRobot::referee() const {
    const auto* table = m_driver.sandboxServer().module<MixedTenGame>().tableOf(me());
    if (!table)
        throw Failure("the player is at no Mixed Ten table");
    return *table;
}

// Null means that no hand exists at the moment. Being at no table is a different matter: referee()
// throws for it, so a loop on round() cannot mistake a lost seat for the end of a hand.
const Round* MixedTenRobot::round() const {
    return referee().round();
}

void MixedTenRobot::enterTheFirstRoom() {
    openTheFirstRoom();
    // Seat 0 stands for no seat yet.
    m_driver.until([&] { return room().table().seats.getMySeatId() != 0 && !room().awaitingFaces(); }, "a seat");
}

// No tile is tapped: the entry is put together from the first row of the sandbox's own room list,
// and the screen is set with it before the state changes to the game room.
void MixedTenRobot::openTheFirstRoom(std::optional<int> friendId) {
    hall::GameRoom first;
    for (const base::Json& cell : m_driver.sandboxServer().catalogue("rooms/1006")["room"][0].items())
        first.row.push_back(cell.asInt64());
    first.level = static_cast<int>(first.column(1));
    first.ante = first.column(2);
    first.minchip = first.column(3);
    first.limit = first.column(4);
    hall::StateChange::setScreen<RoomController>(hall::States::GameRoom,
                                                 hall::RoomEntry{.room = first, .friendId = friendId});
    hall::StateChange::changeState(hall::States::GameRoom, hall::States::Lobby);
    m_driver.waitFor(hall::States::GameRoom);
}

void MixedTenRobot::sitAtATable() {
    enterTheFirstRoom();
    m_driver.until([&] { return !room().seatsMoving(); }, "the seats in their places");
}

int MixedTenRobot::createPrivateRoom(bool closeTheNews) {
    m_driver.tap("btn_privateRoom");
    m_driver.until("btn_createRoom");
    m_driver.wait(1s); // the popup's opening
    m_driver.tap("btn_createRoom");
    m_driver.wait(500ms);
    m_driver.tap(fmt::format("{}/btn_game", kGameId));
    // Passes at once when the game is already installed; otherwise it holds the next tap back
    // until the download is done.
    m_driver.until([] { return hall::app().isGameInstalled(kGameId); }, "the package");
    m_driver.wait(1s);
    m_driver.tap("img_chooseBg/btn_createRoom");
    m_driver.waitFor(hall::States::GameRoom);
    m_driver.until("privateRoomCreateSucLayout/btn_confirm");
    m_driver.wait(1s); // the popup's opening
    // Read from the table's data and not from the popup, so the code is the same whether the news
    // is then closed or left open.
    const int code = room().table().room.showTid;
    if (closeTheNews)
        m_driver.tap("privateRoomCreateSucLayout/btn_confirm");
    return code;
}

int MixedTenRobot::inviteAFriend() {
    // The sandbox's listeners stay for its life, so this one shares what it finds.
    const auto invited = std::make_shared<std::optional<int>>();
    m_driver.sandboxServer().web.called.add([invited](const std::string& method, const sandbox::WebCall& call) {
        // Only the first invitation is kept. A listener left from an earlier call already has its
        // friend and ignores the later ones, so each call gets its own id.
        if (method == "Friends.sendPrivateRoomInvite" && !*invited)
            *invited = call.param["fid"].asInt();
    });
    m_driver.until("buddyRoomInvitePopuLayout/btn_invite");
    m_driver.wait(1s); // the popup's opening
    m_driver.tap("buddyRoomInvitePopuLayout/btn_invite");
    // The invitation is awaited first at the sandbox and then on the screen, by its timer, before
    // the list is closed.
    m_driver.until([&] { return invited->has_value(); }, "the invitation");
    m_driver.until("buddyRoomInvitePopuLayout/view_timer");
    m_driver.tap("buddyRoomInvitePopuLayout/btn_close");
    const int friendId = invited->value();
    m_driver.until([&] { return room().table().seats.getUserByUid(friendId) != nullptr; }, "the friend at the table");
    return friendId;
}

bool MixedTenRobot::moving() const {
    return room().play().cardsInFlight() || room().end().paying() || room().seatsMoving();
}

void MixedTenRobot::settle() {
    m_driver.until([&] { return !moving(); }, "the cards to land");
}

void MixedTenRobot::awaitDeal(Millis patience) {
    m_driver.until(
        [&] {
            const Round* hand = round();
            // The cards are known before all their nodes are on the table, so the two counts must
            // meet. Without the check for an empty hand, 0 nodes for 0 cards would pass as a deal.
            return hand && hand->find(me()) && !room().play().hand().cards().empty() &&
                   room().play().hand().getCurrentCard().size() == room().play().hand().cards().size();
        },
        "a hand dealt", patience);
}

// Both sides must agree: the sandbox's round names the user, and the screen's current seat, where
// 0 is nobody's, is his. The sandbox can be ahead of the screen by a packet, and a tap made then
// would come too early.
bool MixedTenRobot::myTurn() const {
    const Round* hand = round();
    return hand && !hand->over() && hand->current().uid == me() && room().table().currentSeatId != 0 &&
           room().table().seats.at(room().table().currentSeatId) &&
           room().table().seats.at(room().table().currentSeatId)->isUser();
}

// False covers more than a finished hand: also a stop asked for by stopWhen, and a turn that was
// lost before the throw. The hand may then still be going on.
bool MixedTenRobot::playTurn(Millis patience) {
    // Remembered so that the wait also ends when this hand is replaced by the next one between two
    // looks at the round.
    const int number = room().play().handNumber();
    const auto stopped = [&] { return stopWhen && stopWhen(); };
    m_driver.until(
        [&] {
            const Round* hand = round();
            return myTurn() || !hand || hand->over() || room().play().handNumber() != number || stopped();
        },
        "the own turn", patience);
    if (!myTurn() || stopped())
        return false;
    settle();
    if (!takeBackTheHand())
        return false;
    // The round exists here, since takeBackTheHand() has just confirmed the turn. The draw is
    // skipped when it has already been made, as when the server drew before the user took the hand
    // back.
    if (!round()->hasDrawn())
        draw();
    // Drawing takes frames in which the turn can run out or the server can step in. discardOrWin()
    // uses the round without a null check and depends on this one.
    if (!myTurn() || stopped() || !takeBackTheHand())
        return false;
    discardOrWin();
    return true;
}

// Back from a cut the server may be playing for the user, whose overlay covers the hand: the user takes it back.
bool MixedTenRobot::takeBackTheHand() {
    if (room().table().onlineData.getTrustee()) {
        m_driver.tap("btn_cancle_trustee");
        // The server may finish the turn while the tap is on its way, so losing the turn ends the
        // wait too. That is why the result is the turn itself and not the server's flag.
        m_driver.until([&] { return !room().table().onlineData.getTrustee() || !myTurn(); }, "the hand back");
    }
    settle();
    return myTurn();
}

void MixedTenRobot::draw() {
    const auto move = sandbox::mixed_ten::chooseMove(sandbox::mixed_ten::viewOf(*round()));
    const auto* take = std::get_if<GetCardReq>(&move);
    if (!take)
        throw Failure("a bot would not draw first");
    // The hand's size before the tap; the drawn card is recognised by the hand growing past it.
    const std::size_t before = room().play().hand().cards().size();
    if (take->cardWhere == DrawFrom::DiscardPile) {
        const std::size_t count = room().play().pile().cards() ? room().play().pile().cards()->size() : 0;
        // Slots count from 1 and the newest discard lies in the last one filled: with two cards in
        // the pile that is slot 2, and with more than fit in sight it is slot MAX_DIS_CARD.
        m_driver.tap(room().play().pile().slot(std::min(count, MAX_DIS_CARD)));
    } else {
        m_driver.tap("btn_remainCards");
    }
    m_driver.until([&] { return room().play().hand().cards().size() > before || !myTurn(); }, "the drawn card");
    settle();
}

void MixedTenRobot::discardOrWin() {
    const Round* hand = round();
    // The bot is asked again because the drawn card changes the choice. Now it must win or throw,
    // and another draw is a failure.
    const auto move = sandbox::mixed_ten::chooseMove(sandbox::mixed_ten::viewOf(*hand));
    if (std::holds_alternative<DeclareWinReq>(move)) {
        m_driver.until("btn_win");
        m_driver.tap("btn_win");
        // The round may be marked over or be gone already when it is looked at, and either one
        // means that the win was taken.
        m_driver.until([&] { return !round() || round()->over(); }, "the win");
        return;
    }
    const auto* thrown = std::get_if<DisCardReq>(&move);
    if (!thrown)
        throw Failure("a bot would draw twice");
    CardNode* node = nullptr;
    for (CardNode* card : room().play().hand().getCurrentCard()) {
        if (card->card() == thrown->card)
            node = card;
    }
    // The bot chose from the sandbox's hand, so a card without a node means that the screen holds
    // a different hand.
    if (!node)
        throw Failure(fmt::format("{} is not in the hand on the screen", toString(thrown->card)));
    // The node's position is its corner, and half a card's size leads to the middle. The cards
    // must have landed before this, or the point would be out of date by the time of the touch.
    const core::Vec2 at = node->getAbsolutePos() + core::Vec2{CardConfig::width / 2, CardConfig::height / 2};
    const std::size_t before = hand->pile().size();
    // The counter moves only while dragSometimes is on: the first throw goes to 1 and taps, the
    // second to 2 and drags.
    if (dragSometimes && ++m_moves % 2 == 0) {
        m_driver.drag(at, {at.x, at.y - kDragUp});
    } else {
        m_driver.tapAt(at);
        // The first tap only raises the card; the button takes a tap after that has enabled it.
        m_driver.until([&] { return room().table().onlineData.getDisBtnEnable(); }, "the discard button");
        m_driver.tap("btn_dis");
    }
    m_driver.until([&] { return !round() || round()->over() || round()->pile().size() > before; }, "the discard");
}

// The patience applies to each turn's wait and again to the last one, not to the hand as a whole,
// so a long hand may take many times that.
void MixedTenRobot::playHand(Millis patience) {
    // A turn that ends otherwise than by a move of ours (the server played it, or the table came back) leaves the
    // hand to be played on.
    while (round() && !round()->over()) {
        if (!playTurn(patience) && (!round() || round()->over()))
            break;
    }
    // A hand that is over can still exist for a while; this waits until it is gone and its chips
    // have landed, and counts it.
    awaitHandOver(patience);
}

// Unlike awaitHandOver(), neither waits for the chips to land nor counts a hand.
void MixedTenRobot::awaitBetweenHands(Millis patience) {
    m_driver.until([&] { return !round(); }, "the end of the hand", patience);
}

void MixedTenRobot::awaitHandOver(Millis patience) {
    m_driver.until([&] { return !round(); }, "the game over", patience);
    settle();
    ++m_hands;
}

std::string MixedTenRobot::billedCost(int uid) {
    m_driver.tap("btn_bill");
    m_driver.wait(400ms); // the panel slides in
    const std::string line = fmt::format("img_billBg/sv_bill/bill_{}", uid);
    m_driver.until(line);
    // Copied while the panel is open, since the line is put away with it.
    std::string cost = m_driver.textOf(line + "/text_cost");
    m_driver.tap("btn_hidebillList");
    m_driver.wait(400ms);
    return cost;
}

std::string MixedTenRobot::leaveForTheLastBill() {
    m_driver.tap("btn_more");
    m_driver.wait(250ms); // the menu drops
    m_driver.tap("img_moreBg/btn_back");
    m_driver.until("privateRoomBillLayout/text_money");
    return m_driver.textOf("privateRoomBillLayout/text_money");
}

// Returns right after the confirming tap; waiting for the screen that follows is left to the
// caller.
void MixedTenRobot::leaveInTheMiddleOfAHand() {
    m_driver.tap("btn_more");
    m_driver.wait(250ms); // the menu drops
    m_driver.tap("img_moreBg/btn_back");
    m_driver.until("lobbyConfirmPopuLayout/btn_confirm");
    m_driver.wait(1s); // the popup's opening
    m_driver.tap("lobbyConfirmPopuLayout/btn_confirm");
}

std::string MixedTenRobot::agreement() {
    // A move that a bot has just made may still be on the wire, and then in the air.
    std::string found = differences();
    // With nothing moving, a difference is given 10 frames. A card in the air extends that until
    // it lands, 240 frames at most, and the first look without a difference ends the loop.
    for (int frame = 0; !found.empty() && (frame < kFramesForAPacket || moving()) && frame < kFramesForAFlight;
         ++frame) {
        m_driver.step();
        found = differences();
    }
    return found;
}

std::string MixedTenRobot::differences() {
    std::string found;
    const Round* hand = round();
    const HandPlay& play = room().play();
    CardList shownHand;
    for (const CardNode* card : play.hand().getCurrentCard()) {
        // A hidden node is not something the player sees, so it does not count as a card in the
        // hand.
        if (card->getVisible())
            shownHand.push_back(card->card());
    }
    CardList held;
    if (hand) {
        // The held cards stay empty both between hands and when the hand was dealt without the
        // user, and the screen must then show none either.
        if (const Round::Player* mine = hand->find(me()))
            held = mine->hand;
    }
    // Once the hand is over the user's own win still shows its cards, and any other end has taken them away.
    const bool ended = hand && hand->over() && shownHand.empty();
    if (!ended && sorted(shownHand) != sorted(held))
        found += fmt::format("the hand shows {} for {}{}; ", describe(shownHand), describe(held),
                             !hand              ? " between hands"
                             : hand->find(me()) ? ""
                                                : " dealt without the user");
    // A finished hand is compared as an empty pile, so discards left on the screen after it are
    // reported.
    const CardList pile = hand && !hand->over() ? hand->pile() : CardList{};
    if (room().table().onlineData.getDiscards() != visibleDiscards(pile))
        found += fmt::format("the pile shows {} for {}; ", describe(room().table().onlineData.getDiscards()),
                             describe(visibleDiscards(pile)));
    const CardList inSight = visibleDiscards(pile);
    // The check above covers the table's data and this one the faces drawn from it; either can be
    // wrong while the other is right.
    for (std::size_t slot = 1; slot <= MAX_DIS_CARD; ++slot) {
        const CardNode& face = play.pile().slot(slot);
        const bool shown = face.getVisible();
        if (shown != (slot <= inSight.size()))
            found += fmt::format("slot {} is {}; ", slot, shown ? "in sight" : "empty");
        else if (shown && face.card() != inSight[slot - 1])
            found += fmt::format("slot {} shows {} for {}; ", slot, toString(face.card()), toString(inSight[slot - 1]));
    }
    const bool wildShown = room().find("view_wild").getVisible();
    if (hand && !hand->over()) {
        // The data is compared before the face, so one wrong wild card is reported once. A face
        // that is missing or out of date is reported only when the data is right.
        if (!wildShown || room().table().wildCard != hand->wildCard())
            found += fmt::format("the wild card is {} for {}; ",
                                 wildShown && room().table().wildCard ? toString(*room().table().wildCard) : "hidden",
                                 toString(hand->wildCard()));
        else if (const CardNode* face = play.wildCardNode(); !face || face->card() != hand->wildCard())
            found += fmt::format("the wild card's face is {} for {}; ", face ? toString(face->card()) : "missing",
                                 toString(hand->wildCard()));
        // Only a hand that holds three pairs lights the win button.
        if (room().find<ui::Button>("btn_win").getEnable() && !isWinningHand(held, hand->wild()))
            found += fmt::format("the win button is lit over {}; ", describe(held));
    } else if (wildShown) {
        found += "the wild card shows between hands; ";
    }
    const base::Chips pot = room().table().onlineData.getTotalChip();
    // While chips fly the picture may rightly be absent, so the pot is judged only when nothing
    // moves.
    if (hand && !hand->over() && pot > 0 && !moving() && !room().find("img_chip_bg").getVisible())
        found += fmt::format("the pot holds {} with its picture hidden; ", pot);
    return found + buttonDifferences();
}

// The new pile takes a tap from the turn's start to its discard, and the discard button only while a card is raised:
// both only on the user's own turn, and neither while the server plays for him. The turn may not have been told yet at
// a deal, so a grey button is a fault only once the screen shows the turn as the user's.
std::string MixedTenRobot::buttonDifferences() {
    const Round* hand = round();
    const bool playing = hand && !hand->over();
    // When this is true the hand is not null, which the discard check below relies on to ask
    // whether the card has been drawn.
    const bool ownTurn = playing && hand->current().uid == me() && !referee().playsItself(me());
    const Player* mine = room().table().seats.getMyPlayer();
    // The seat is compared on the screen's side alone, so a turn that the sandbox has passed on
    // but the screen has not yet been told of does not count.
    const bool turnShown = mine && room().table().currentSeatId == mine->getSeatId();
    std::string found;
    const auto& newPile = room().find<ui::Button>("btn_remainCards");
    const bool newPileLit = newPile.getVisible() && newPile.getEnable();
    if (newPileLit && !ownTurn)
        found += "the new pile takes a tap out of the own turn; ";
    else if (!newPileLit && ownTurn && turnShown && !room().table().onlineData.getTrustee())
        found += "the new pile is grey on the own turn; ";
    // Tapped, the button greys until a card is raised again, though a refused throw leaves the card up.
    const bool raised = !room().play().hand().get_card_popup().empty();
    const bool discardLit = room().find<ui::Button>("btn_dis").getEnable();
    if (discardLit && !(ownTurn && hand->hasDrawn()))
        found += "the discard button is lit out of the own turn's discard; ";
    else if (discardLit && !raised)
        found += "the discard button is lit with no card raised; ";
    return found;
}

// As the screen shows them: the user's in the digits of his bar, another's on his plate, unless he waits for the next
// hand there, when his chips are not in sight and his seat's own figure is taken.
std::string MixedTenRobot::chipDifferences() {
    std::string found;
    for (const Player* player : room().table().seats.all()) {
        if (player->isEmpty())
            continue;
        // The wallet is the measure for every seat, so the comparison fits the time between hands.
        const base::Chips chips = m_driver.sandboxServer().wallet.balance(player->getId());
        const std::string due = ToolKit::formatMoney(chips);
        const std::string plate = fmt::format("seat_{}/img_nickbg/text_chip", player->getLocalSeatId());
        if (player->isUser()) {
            const std::string shown =
                m_driver.shows("view_bottom/view_chipnumber") ? m_driver.textOf("view_bottom/view_chipnumber") : "";
            if (shown != due)
                found += fmt::format("the bar shows {} for {}; ", shown.empty() ? "no chips" : shown, due);
        } else if (m_driver.shows(plate)) {
            if (const std::string shown = m_driver.textOf(plate); shown != due)
                found += fmt::format("seat {} shows {} for {}; ", player->getSeatId(), shown, due);
        } else if (player->getChip() != chips) {
            // Nothing is on show here, so the amounts themselves are compared and not their
            // formatted text.
            found += fmt::format("seat {} holds {} for {}; ", player->getSeatId(), player->getChip(), chips);
        }
    }
    // The user's own figure is kept apart from the bar's digits, so it can be wrong while the bar
    // is right.
    if (hall::MyUserData().getMoney() != m_driver.sandboxServer().wallet.balance(me()))
        found += fmt::format("the user has {} for {}; ", hall::MyUserData().getMoney(),
                             m_driver.sandboxServer().wallet.balance(me()));
    return found;
}

} // namespace drive
