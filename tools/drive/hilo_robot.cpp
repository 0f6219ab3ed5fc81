#include "drive/hilo_robot.h"

#include "core/hit_test.h"
#include "engine/engine.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/hilo_screen.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/payout.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/hall/hall_server.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/server.h"
#include "ui/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

namespace drive {

using namespace ::hilo;

namespace {

constexpr int kFramesForAPacket = 10;
/// The banker room tells the others' bets in batches, each up to half a second after its first bet.
constexpr int kFramesForABatch = 45;
/// However the bets keep coming, a table agrees within this many frames or not at all.
constexpr int kMostFramesAgreeing = 600;
/// Cuts inside a settling round go this much later, one after another, while its end plays and after.
constexpr Millis kLaterIntoTheSettling = 3s;

int me() {
    return hall::MyUserData().getId();
}

/// The face that a die's picture shows, from the number its file name ends in; 0 for none.
int faceIn(const ui::Image& die) {
    const std::string& file = die.getFile().file;
    const std::size_t dot = file.rfind('.');
    const std::size_t from = file.find_last_not_of("0123456789", dot == std::string::npos ? 0 : dot - 1) + 1;
    return dot == std::string::npos || from >= dot ? 0 : std::stoi(file.substr(from, dot - from));
}

/// The dice that three pictures named `prefix` 1 to 3 show, from the lowest.
Dice diceIn(const core::DrawingBase& holder, std::string_view prefix) {
    Dice dice{};
    for (int die = 0; die < 3; ++die)
        dice[static_cast<std::size_t>(die)] =
            faceIn(holder.find<ui::Image>(std::string(prefix) + std::to_string(die + 1)));
    return dice;
}

Dice lowestFirst(Dice dice) {
    std::ranges::sort(dice);
    return dice;
}

} // namespace

std::optional<Dice> HiloRobot::latestThrowShown() const {
    const auto& button = screen().find("btn_history");
    if (!button.find("img_1").getVisible())
        return std::nullopt;
    return diceIn(button, "img_");
}

std::vector<Dice> HiloRobot::historyShown() const {
    std::vector<const core::DrawingBase*> rows;
    for (const core::DrawingBase* row : screen().find("view_history/sc_history").getChildren())
        rows.push_back(row);
    std::ranges::sort(rows, {}, [](const core::DrawingBase* row) { return row->getPos().y; });
    std::vector<Dice> shown;
    for (const core::DrawingBase* row : rows)
        shown.push_back(diceIn(*row, "img_p"));
    return shown;
}

RoomController& HiloRobot::room() const {
    auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("the Hi-Lo table is not on the screen");
    return *controller;
}

DealerController& HiloRobot::dealerRoom() const {
    auto* controller = dynamic_cast<DealerController*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("the Hi-Lo banker table is not on the screen");
    return *controller;
}

const HiloScreen& HiloRobot::screen() const {
    auto* controller = dynamic_cast<HiloScreen*>(hall::StateChange::currentController());
    if (!controller)
        throw Failure("no Hi-Lo table is on the screen");
    return *controller;
}

const sandbox::hilo::HiloTable& HiloRobot::referee() const {
    const auto* table = m_driver.sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(me());
    if (!table)
        throw Failure("the player is at no Hi-Lo table");
    return *table;
}

void HiloRobot::enterTheFirstRoom() {
    hall::BaseGame* game = hall::app().getGame(kGameId);
    if (!game)
        throw Failure("Hi-Lo is not installed");
    game->enterLobby();
    m_driver.waitFor(hall::States::GameLobby);
    m_driver.until("room_1/btn_bg");
    m_driver.tap("room_1/btn_bg");
    m_driver.waitFor(hall::States::GameRoom);
}

void HiloRobot::sitAtATable() {
    enterTheFirstRoom();
    m_driver.until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat");
}

// The table list hands over the table's row with its id; the room asks for a table of its level and logs into that one.
void HiloRobot::sitAtABankerTable() {
    const auto& tables = m_driver.sandboxServer().module<sandbox::hilo::HiloGame>().dealerTables();
    if (tables.empty())
        throw Failure("the sandbox has no banker table");
    hall::GameRoom first;
    for (const base::Json& cell : m_driver.sandboxServer().catalogue("rooms/1009")["room"][0].items())
        first.row.push_back(cell.asInt64());
    first.level = static_cast<int>(first.column(1));
    first.ante = first.column(3);
    first.minchip = first.column(8);
    first.limit = first.column(15);
    first.tableId = tables.front()->id();
    hall::StateChange::setScreen<DealerController>(hall::States::GameRoom, hall::RoomEntry{.room = first});
    hall::StateChange::changeState(hall::States::GameRoom, hall::States::Lobby);
    m_driver.waitFor(hall::States::GameRoom);
    m_driver.until([&] { return dealerRoom().getMySeatId() != 0 && !dealerRoom().banker().isEmpty(); }, "a seat");
}

void HiloRobot::holdTheBank() {
    constexpr Millis kOpening = 1500ms;
    m_driver.server("chips 900000000");
    m_driver.until([] { return hall::MyUserData().getMoney() >= 5'000'000; }, "the bank's chips");
    putAwayTheHonour();
    m_driver.tap("view_top/btn_bedealer");
    m_driver.until("roomBeDealerLayout/queue_1");
    m_driver.wait(kOpening);
    m_driver.tap("roomBeDealerLayout/btn_bedealer");
    m_driver.until("roomBeDealerLayout/queue_2");
    m_driver.tap("roomBeDealerLayout/btn_close");
    m_driver.until([&] { return dealerRoom().isSelfDealer(); }, "the user at the head of the table", 90s);
}

void HiloRobot::putAwayTheHonour() {
    const auto honour = [] {
        return hall::windowManager().containsWindowByTag(::hilo::WindowTag::DealerHonourEmblemPopu);
    };
    if (!honour())
        return;
    // A tap while it still swells in is lost, as it is for a player.
    m_driver.until([&] { return !honour()->isPlayAnim(); }, "the honour shown");
    m_driver.tap("shade");
    m_driver.until([&] { return !honour() && !m_driver.shows("shade"); }, "the honour put away");
}

void HiloRobot::awaitStatus(TableStatus status, Millis patience) {
    m_driver.until([&] { return referee().status() == status; }, "the table's status", patience);
}

// Through the end of the round under way, so that the dice that a script fixes now are the ones of this betting.
void HiloRobot::awaitBetting() {
    awaitStatus(TableStatus::Settling);
    awaitStatus(TableStatus::Betting);
    m_paidBefore = screen().roundsPaid();
}

void HiloRobot::awaitPaid() {
    m_driver.until([&] { return screen().roundsPaid() > m_paidBefore; }, "the seats paid");
}

void HiloRobot::bet(int chip, std::string_view area) {
    m_driver.tap("btn_chip" + std::to_string(chip));
    const AreaId id = [&] {
        for (const Area& each : kAreas) {
            if (each.button == area)
                return each.id;
        }
        throw Failure(fmt::format("no area {}", area));
    }();
    const Chips before = screen().board().areaOf(id)->getChip();
    m_driver.tap(area);
    m_driver.until([&] { return screen().board().areaOf(id)->getChip() > before; }, "the stake");
}

std::string HiloRobot::playRounds(Run run) {
    const char* wanted = std::getenv("HILO_ROUNDS");
    const char* seed = std::getenv("HILO_SEED");
    const int rounds = wanted ? std::atoi(wanted) : 4;
    std::mt19937 choose(seed ? static_cast<unsigned>(std::atoi(seed)) : run.seed);
    for (int round = 0; round < rounds; ++round) {
        awaitBetting();
        const int bets = std::max(static_cast<int>(choose() % 3), round % run.betEvery == run.betEvery - 1 ? 1 : 0);
        for (int each = 0; each < bets; ++each) {
            const Area& area = kAreas[choose() % kAreas.size()];
            bet(1 + static_cast<int>(choose() % 2), area.button);
        }
        awaitPaid();
        if (const std::string found = agreement(); !found.empty())
            return fmt::format("in round {}: {}", round, found);
        if (const Chips wallet = m_driver.sandboxServer().wallet.balance(me()); hall::MyUserData().getMoney() != wallet)
            return fmt::format("in round {}: the user's money is {} for {}", round, hall::MyUserData().getMoney(),
                               wallet);
        if (rounds >= 100 && (round + 1) % 100 == 0)
            std::cerr << round + 1 << " rounds played\n";
        if (hall::MyUserData().getMoney() < run.topUp / 10)
            m_driver.server(fmt::format("chips {}", run.topUp));
    }
    return {};
}

void HiloRobot::winsWhileAGiftsAnswerIsLate(std::chrono::milliseconds late) {
    using namespace std::chrono_literals;
    m_driver.server("dice 1 2 3");
    awaitBetting();
    bet(1, "btn_small");
    m_driver.wait(12s); // three seconds left
    m_driver.server("delay GiftSystem.buyGift " + std::to_string(late.count()));
    hall::httpModule().execute(hall::WebCommand::GIFT_STORE_BUY,
                               {{"giftArr", base::Json{{"1", base::Json{{"1", 1}}}}}});
    awaitPaid();
    m_driver.wait(late);
}

Chips HiloRobot::awayWhileAWinSettles() {
    m_driver.server("dice 1 2 3");
    awaitBetting();
    bet(1, "btn_small");
    const Chips stake = screen().board().areaOf({14, 1})->getChip();
    awaitStatus(TableStatus::Settling);
    m_driver.pause(); // the connection goes with the app
    m_driver.wait(1s);
    m_driver.resume();
    m_driver.until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    m_driver.wait(1s);
    if (referee().status() != TableStatus::Settling)
        throw Failure("back only after the round had settled");
    return stake;
}

std::string HiloRobot::cutAfterEachPacket(Cuts run) {
    const char* wanted = std::getenv("HILO_CUTS");
    const int cuts = wanted ? std::atoi(wanted) : run.cuts;
    for (int cut = 1; cut <= cuts; ++cut) {
        if (wanted)
            std::cerr << "cut after packet " << cut << '\n';
        if (run.eachRound)
            run.eachRound();
        awaitBetting();
        m_driver.server(fmt::format("drop {}", cut));
        if (run.beforeBet)
            run.beforeBet();
        if (run.bet)
            bet(1, cut % 2 ? "btn_small" : "btn_big");
        const bool settling = comeBack(cut % 2 ? std::string() : run.touch, run.bet);
        if (const std::string found = afterTheCut(run, settling); !found.empty())
            return fmt::format("after a cut at packet {}: {}", cut, found);
    }
    for (int late = 0; late < run.whileSettling; ++late) {
        if (run.eachRound)
            run.eachRound();
        awaitBetting();
        if (run.beforeBet)
            run.beforeBet();
        if (run.bet)
            bet(1, late % 2 ? "btn_big" : "btn_small");
        awaitStatus(TableStatus::Settling);
        m_driver.wait(late * kLaterIntoTheSettling);
        m_driver.server("drop");
        const bool settling = comeBack(run.touch, run.bet);
        if (const std::string found = afterTheCut(run, settling); !found.empty())
            return fmt::format("after a cut {} s into the settling: {}", late, found);
    }
    return {};
}

// A cut may come rounds after the bet that set it: until the server cuts, a user who bets plays on as a player would,
// a bet in every round after, and so keeps his seat however long the cut is in coming. Once it has cut he sends
// nothing, so that the heartbeat finds the connection gone.
bool HiloRobot::comeBack(const std::string& touch, bool bets) {
    const Millis deadline = m_driver.engine().now() + 300s;
    int paid = screen().roundsPaid();
    bool due = false;
    for (;;) {
        m_driver.until(
            [&] {
                if (!hall::GameSocketMgr().isSocketOpen())
                    return true;
                if (screen().roundsPaid() != paid) {
                    paid = screen().roundsPaid();
                    due = true;
                }
                return bets && due && m_driver.sandboxServer().hall.dropPending(me()) &&
                       referee().status() == TableStatus::Betting && !m_driver.shows("shade");
            },
            "the cut", std::max<Millis>(deadline - m_driver.engine().now(), 0ms));
        if (!hall::GameSocketMgr().isSocketOpen())
            break;
        // Only the taps: the cut may come between the bet and its answer.
        due = false;
        m_driver.tap("btn_chip1");
        m_driver.tap("btn_small");
    }
    if (!touch.empty())
        m_driver.tapAt(core::visibleRect(m_driver.find(touch)).center());
    m_driver.until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    return referee().status() == TableStatus::Settling;
}

std::string HiloRobot::afterTheCut(const Cuts& run, bool backWhileSettling) {
    // The snapshot comes a moment after the way back; a table seen again while it settles shows the settled round
    // at once.
    m_driver.wait(1s);
    if (backWhileSettling && referee().status() == TableStatus::Settling) {
        if (const std::string found = agreement(); !found.empty())
            return "while the round settles: " + found;
        if (const Chips wallet = m_driver.sandboxServer().wallet.balance(me()); hall::MyUserData().getMoney() != wallet)
            return fmt::format("while the round settles: the user's money is {} for {}", hall::MyUserData().getMoney(),
                               wallet);
    }
    awaitBetting();
    m_driver.wait(1s);
    if (const std::string found = agreement(); !found.empty())
        return found;
    const Chips wallet = m_driver.sandboxServer().wallet.balance(me()) - referee().bets().stakeOf(me());
    if (hall::MyUserData().getMoney() != wallet)
        return fmt::format("the user's money is {} for {}", hall::MyUserData().getMoney(), wallet);
    return run.also ? run.also() : "";
}

// The moment runs from the last change: bots go on betting while a batch is on its way, and each new bet is
// a new batch's, half a second behind it.
std::string HiloRobot::agreement() {
    std::string found = differences();
    const bool batched = dynamic_cast<const sandbox::hilo::DealerTable*>(&referee()) != nullptr;
    const int patience = batched ? kFramesForABatch : kFramesForAPacket;
    for (int frame = 0, unchanged = 0; !found.empty() && unchanged < patience && frame < kMostFramesAgreeing; ++frame) {
        m_driver.step();
        std::string now = differences();
        unchanged = now == found ? unchanged + 1 : 0;
        found = std::move(now);
    }
    return found;
}

std::string HiloRobot::differences() {
    std::string found;
    const HiloScreen& shown = screen();
    const bool settled = referee().status() == TableStatus::Settling;
    const bool banker = dynamic_cast<const sandbox::hilo::DealerTable*>(&referee()) != nullptr;
    for (const Player* player : shown.table().seats.all()) {
        // The house's bank has no wallet, and the unseen players' slot shows nobody's chips.
        if (player->isEmpty() || (banker && (player->getId() == kSystemDealer || player->getSeatId() == 9)))
            continue;
        // Until the round is settled its stakes are off the seats, but still in the wallets.
        const Chips stakes = settled ? 0 : referee().bets().stakeOf(player->getId());
        const Chips chips = m_driver.sandboxServer().wallet.balance(player->getId()) - stakes;
        if (player->getChip() != chips)
            found += fmt::format("seat {} shows {} for {}; ", player->getSeatId(), player->getChip(), chips);
        // A seat of the table shows only whom the table seats there; the banker room's own slots stand apart.
        const bool isSeat = !banker || player->getSeatId() <= DEALER_SEAT_COUNT;
        if (isSeat && referee().seatOf(player->getId()) != player->getSeatId())
            found += fmt::format("seat {} shows {}, whom the table seats at {}; ", player->getSeatId(), player->getId(),
                                 referee().seatOf(player->getId()));
    }
    // Once the croupier has paid out a settled round, its stakes are off the board; a table seen again while it
    // settles shows them under its lit areas until the next round.
    const bool lit = std::ranges::any_of(shown.board().areas(), [](const BetArea* area) { return area->getLighted(); });
    const bool bare = settled && !shown.settling() && !shown.roundEnd().running() && !lit;
    for (const BetArea* area : shown.board().areas()) {
        Chips mine = 0;
        for (const BetRecord& bet : bare ? std::vector<BetRecord>{} : referee().bets().betsOf(me())) {
            if (bet.id() == area->area.id)
                mine = bet.money;
        }
        if (area->getChip() != mine)
            found += fmt::format("{} shows {} for {}; ", area->area.button, area->getChip(), mine);
    }
    // The pool takes its share as the round ends, and the table shows it once the round is paid.
    if (const auto* dealer = dynamic_cast<const sandbox::hilo::DealerTable*>(&referee());
        dealer && (!settled || bare) && dealerRoom().awardPool() != dealer->awardPool())
        found += fmt::format("the pool shows {} for {}; ", dealerRoom().awardPool(), dealer->awardPool());
    // The button shows the latest throw and the panel every throw since the table was seen, the newest on top; the
    // sandbox keeps the last few, which the panel's top rows must be.
    const auto& past = referee().history();
    const std::optional<Dice> latest = latestThrowShown();
    if (past.empty() != !latest || (latest && *latest != lowestFirst(past.back().dice())))
        found += "the history button differs; ";
    const std::vector<Dice> rows = historyShown();
    for (std::size_t index = 0; index < rows.size() && index < past.size(); ++index) {
        if (rows[index] != lowestFirst(past[past.size() - 1 - index].dice()))
            found += fmt::format("history row {} differs; ", index);
    }
    if (rows.size() < past.size())
        found += fmt::format("history has {} rows for {}; ", rows.size(), past.size());
    return found;
}

} // namespace drive
