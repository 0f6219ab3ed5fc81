#include "drive/slave_robot.h"

#include "games/slave/room/hand_view.h"
#include "games/slave/room/room_controller.h"
#include "games/slave/room/round_flow.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "sandbox/slave/slave_game.h"
#include "sandbox/slave/strategy.h"

#include <fmt/format.h>

namespace drive {

using namespace ::slave;
namespace referee = sandbox::slave;

namespace {

// Two rounds of thirteen cards: far fewer moves than this.
constexpr int kMostMovesOfAMatch = 200;
// A pick that a cut spoils is made again on the hand that comes back, and once more if a second cut spoils that.
constexpr int kMostPicksOfAReturn = 3;

int me() {
    return hall::MyUserData().getId();
}

Cards sorted(const Cards& cards) {
    return sortedByRank(cards);
}

} // namespace

RoomController& SlaveRobot::room() const {
    auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("the Slave table is not on the screen");
    return *controller;
}

const referee::SlaveTable& SlaveRobot::referee() const {
    const auto* table = m_driver.sandboxServer().module<referee::SlaveGame>().tableOf(me());
    if (!table)
        throw Failure("the player is at no Slave table");
    return *table;
}

void SlaveRobot::sitAtATable() {
    hall::GameRoom first;
    for (const base::Json& cell : m_driver.sandboxServer().catalogue("rooms/1005")["room"][0].items())
        first.row.push_back(cell.asInt64());
    first.level = static_cast<int>(first.column(1));
    first.ante = first.column(3);
    first.minchip = first.column(8);
    first.limit = first.column(15);
    first.maxchip = first.column(9);
    hall::StateChange::setScreen<RoomController>(hall::States::GameRoom, hall::RoomEntry{.room = first});
    hall::StateChange::changeState(hall::States::GameRoom, hall::States::Lobby);
    m_driver.waitFor(hall::States::GameRoom);
    m_driver.until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat");
}

bool SlaveRobot::inMatch() const {
    return referee().isPlaying(me()) || room().table().state.getStart();
}

bool SlaveRobot::myTurn() const {
    const Player* mine = room().table().seats.getMyPlayer();
    const referee::Round* round = referee().round();
    return mine && mine->getPlayCard() && !mine->getAi() && round && !round->over() &&
           round->current() == referee().seatOf(me()) - 1 && m_driver.shows("btn_outcard");
}

bool SlaveRobot::owesReturn() const {
    return m_driver.shows("btn_largess");
}

void SlaveRobot::awaitDeal() {
    m_driver.until([this] { return room().table().state.getStart() || m_driver.shows("btn_ready"); },
                   "the ready button or a deal", 90s);
    if (m_driver.shows("btn_ready"))
        m_driver.tap("btn_ready");
    // Back from a cut, the hand may already have lost a card or two to the server's play; a user who has gone out
    // holds none until the next round's deal.
    m_driver.until(
        [this] {
            if (!room().table().state.getStart())
                return false;
            const referee::Round* round = referee().round();
            const int seat = referee().seatOf(me());
            const bool out = round && seat >= 1 && round->hands()[static_cast<std::size_t>(seat - 1)].empty();
            return !room().hand().empty() || out;
        },
        "a dealt hand", 90s);
}

int SlaveRobot::playMatch(const std::function<void()>& afterEachMove) {
    awaitDeal();
    int moves = 0;
    while (referee().isPlaying(me())) {
        m_driver.until([this] { return !referee().isPlaying(me()) || myTurn() || owesReturn() || playedFor(); },
                       "the user's turn", 120s);
        if (!referee().isPlaying(me()))
            break;
        move();
        if (const std::string differ = agreement(); !differ.empty())
            throw Failure("after a move " + differ);
        if (afterEachMove)
            afterEachMove();
        if (++moves > kMostMovesOfAMatch)
            throw Failure("the match does not end");
    }
    // The chips are compared once the result is in, or they would be those from before the settlement.
    m_driver.until([this] { return !room().table().state.getStart() && room().table().state.getRound() == 0; },
                   "the end of the match");
    if (const std::string differ = agreement(); !differ.empty())
        throw Failure("after the match " + differ);
    return moves;
}

void SlaveRobot::stackHand(std::string_view hand) {
    const int seat = referee().seatOf(me());
    std::string deck;
    for (int other = 1; other <= SEAT_COUNT; ++other)
        deck += std::string(other == seat ? hand : "") + (other < SEAT_COUNT ? " | " : "");
    m_driver.server("slave-deck " + deck);
}

void SlaveRobot::playUntil(const std::function<bool()>& holds) {
    for (int moves = 0; moves < kMostMovesOfAMatch; ++moves) {
        m_driver.until([&] { return holds() || myTurn() || owesReturn() || playedFor(); }, "the user's turn", 120s);
        if (holds())
            return;
        move();
    }
    throw Failure("the match went by");
}

bool SlaveRobot::playUntilInMatch(const std::function<bool()>& holds) {
    for (int moves = 0; moves < kMostMovesOfAMatch; ++moves) {
        m_driver.until([&] { return holds() || !inMatch() || myTurn() || owesReturn() || playedFor(); },
                       "the user's turn", 120s);
        if (holds())
            return true;
        if (!inMatch())
            return false;
        move();
    }
    throw Failure("the match went by");
}

bool SlaveRobot::playedFor() const {
    return m_driver.shows("btn_trusteeship");
}

void SlaveRobot::move() {
    // The table closes a popup over it, the last match's result, when the next match is found under way; the shade
    // goes a moment later, and until then the finger would touch the shade.
    m_driver.until([this] { return hall::windowManager().getVisibleTb().empty() && !m_driver.shows("shade"); },
                   "the table clear of popups");
    // Back from a cut, or too slow, the player finds the server playing for him and takes his cards back first.
    if (playedFor()) {
        m_driver.tap("btn_trusteeship");
        m_driver.until([this] { return !playedFor(); }, "the cards back");
        return;
    }
    if (owesReturn()) {
        giveBack();
        return;
    }
    if (myTurn())
        play();
}

void SlaveRobot::settle() {
    m_driver.until([this] { return !room().hand().isLocked(HandState::Lock::Animation); }, "the hand to settle");
}

bool SlaveRobot::linked() const {
    return m_driver.sandboxServer().hall.isOnline(me()) && hall::GameSocketMgr().isSocketOpen();
}

// The king and the queen pick their cards one tap each. Cut off meanwhile, the player sees the table come back dealt
// again as the server keeps it, and a tap that it caught between press and lift has lifted nothing: he picks again.
void SlaveRobot::giveBack() {
    for (int attempt = 1;; ++attempt) {
        settle();
        bool cut = !linked();
        const Player* mine = room().table().seats.getMyPlayer();
        const Rank rank = mine->getTribute() == 2 ? Rank::King : Rank::Queen;
        const Cards chosen = referee::chooseReturn(room().hand().cards(), rank);
        for (const Card card : sorted(room().hand().selected())) {
            tapCard(card);
            cut = cut || !linked();
        }
        for (const Card card : chosen) {
            tapCard(card);
            cut = cut || !linked();
        }
        if (sorted(room().hand().selected()) == sorted(chosen))
            break;
        if (!cut || attempt == kMostPicksOfAReturn)
            throw Failure(
                fmt::format("tapping lifted {} to give back {}", toString(room().hand().selected()), toString(chosen)));
        m_driver.until([this] { return linked(); }, "the way back", 30s);
        // The table's own answer follows the hall's login.
        m_driver.wait(1s);
        if (!owesReturn())
            return;
    }
    m_driver.tap("btn_largess");
    m_driver.until([this] { return !owesReturn(); }, "the return sent");
}

void SlaveRobot::play() {
    settle();
    const referee::Round& round = *referee().round();
    const std::optional<Cards> chosen = referee::choosePlay(referee::viewOf(round));
    const std::size_t before = room().hand().cards().size();
    if (!chosen) {
        m_driver.tap("btn_pass");
        m_driver.until([this] { return !m_driver.shows("btn_pass"); }, "the pass");
        return;
    }
    lift(*chosen);
    const int refusals = room().flow().refusals();
    m_driver.tap("btn_outcard");
    m_driver.until([this, before,
                    refusals] { return room().hand().cards().size() < before || room().flow().refusals() > refusals; },
                   "the play");
}

// A tap lifts the whole play that the card stands for, a tap on a lifted card drops it; a sweep over a run lifts
// the run. Whatever the finger leaves more is dropped card by card.
void SlaveRobot::lift(const Cards& wanted) {
    if (tryLift(wanted))
        return;
    const referee::Round& round = *referee().round();
    for (const Cards& other : playsOn(room().hand().cards(), round.table(), round.mustOpenWithThree())) {
        if (tryLift(other))
            return;
    }
    throw Failure(fmt::format("no play of {} could be lifted on {}: {} enabled{}", toString(room().hand().cards()),
                              toString(round.table()), toString(room().hand().enabledCards()),
                              room().hand().touchable() ? "" : ", the hand locked"));
}

bool SlaveRobot::tryLift(const Cards& wanted) {
    for (const Card card : sorted(room().hand().selected()))
        tapCard(card);
    const Cards play = sorted(wanted);
    const HandView& view = room().handView();
    const auto& slots = room().hand().slots();
    const auto placeOf = [&](Card card) {
        return static_cast<int>(std::ranges::find(slots, card, &HandState::Slot::card) - slots.begin());
    };
    // Every other run is swept from one end to the other, when its cards lie side by side.
    const int first = placeOf(play.front());
    const int last = placeOf(play.back());
    if (play.size() >= 3 && playOf(play).shape == Shape::Run && std::abs(last - first) + 1 == int(play.size()) &&
        m_sweeps++ % 2 == 0) {
        m_driver.drag(view.pointOf(first), view.pointOf(last), 200ms);
        m_driver.step();
    } else {
        tapCard(play.front());
    }
    for (const Card card : sorted(room().hand().selected())) {
        if (!holds(play, card))
            tapCard(card);
    }
    return sorted(room().hand().selected()) == play;
}

void SlaveRobot::tapCard(Card card) {
    const auto& slots = room().hand().slots();
    const auto found = std::ranges::find(slots, card, &HandState::Slot::card);
    if (found == slots.end())
        throw Failure(fmt::format("{} is not in the hand", toString(card)));
    m_driver.tapAt(room().handView().pointOf(static_cast<int>(found - slots.begin())));
    m_driver.step();
}

std::string SlaveRobot::differences() {
    std::string found;
    const referee::SlaveTable& table = referee();
    const auto& seats = room().table().seats;
    if (const referee::Round* round = table.round()) {
        const int seat = table.seatOf(me());
        if (seat >= 1 && sorted(room().hand().cards()) != sorted(round->hands()[seat - 1]))
            found += fmt::format("the hand shows {} for {}; ", toString(sorted(room().hand().cards())),
                                 toString(sorted(round->hands()[seat - 1])));
        // A round decided by its last play leaves nothing to beat: a snapshot taken before its result names that
        // play's owner next as well, and the table lays no pile for it.
        if (!round->over() && room().flow().lastOutCards() != round->table())
            found += fmt::format("the play to beat is {} for {}; ", toString(room().flow().lastOutCards()),
                                 toString(round->table()));
        for (const Player* player : seats.all()) {
            const auto held = static_cast<int>(round->hands()[player->getSeatId() - 1].size());
            if (!player->isEmpty() && player->getCardNumber() != held)
                found +=
                    fmt::format("seat {} shows {} cards for {}; ", player->getSeatId(), player->getCardNumber(), held);
        }
    }
    // The ranks of the rounds played so far, on the seats during the match and in its result after it, and what
    // each seat holds once it is paid.
    const auto& ranks = table.matchRanks();
    const auto& result = room().flow().lastResult();
    for (const Player* player : seats.all()) {
        if (player->isEmpty())
            continue;
        const int index = player->getSeatId() - 1;
        if (!table.isBusy() && player->getChip() != table.chipsOf(player->getId()))
            found += fmt::format("seat {} shows {} chips for {}; ", player->getSeatId(), player->getChip(),
                                 table.chipsOf(player->getId()));
        const Player* ranked = player;
        if (!table.isBusy()) {
            const auto copy =
                std::ranges::find(result, player->getId(), [](const auto& seat) { return seat->getId(); });
            if (copy == result.end())
                continue;
            ranked = copy->get();
        }
        const RoundList& shown = ranked->getStatus();
        for (std::size_t round = 0; round < ranks.size(); ++round) {
            const int rank = round + 1 < shown.size() ? shown[round + 1] : 0;
            if (rank != static_cast<int>(ranks[round][static_cast<std::size_t>(index)]))
                found += fmt::format("seat {} shows rank {} for {} in round {}; ", player->getSeatId(), rank,
                                     static_cast<int>(ranks[round][static_cast<std::size_t>(index)]), round + 1);
        }
    }
    if (!table.isBusy() && hall::MyUserData().getMoney() != m_driver.sandboxServer().wallet.balance(me()))
        found += fmt::format("the user has {} chips for {}; ", hall::MyUserData().getMoney(),
                             m_driver.sandboxServer().wallet.balance(me()));
    return found;
}

std::string SlaveRobot::agreement() {
    std::string found;
    for (int frame = 0; frame < 30; ++frame) {
        found = differences();
        if (found.empty())
            return found;
        m_driver.step();
    }
    return found;
}

} // namespace drive
