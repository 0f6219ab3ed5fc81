#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/server.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hilo {
namespace {

using base::Millis;
using hall::MyUserData;

class HiloRoom : public support::HallTest {
protected:
    void SetUp() override { logIn(); }

    /// The room is not in the lobby yet: it is entered as the lobby would enter it, with the first row of its list.
    void enter() {
        hall::GameRoom room;
        for (const base::Json& cell : sandboxServer().catalogue("rooms/1007")["room"][0].items())
            room.row.push_back(cell.asInt64());
        room.level = static_cast<int>(room.column(1));
        room.ante = room.column(3);
        room.minchip = room.column(8);
        room.limit = room.column(15);
        hall::StateChange::setScreen<RoomController>(hall::States::GameRoom, hall::RoomEntry{.room = room});
        hall::StateChange::changeState(hall::States::GameRoom, hall::States::Lobby);
        waitFor(hall::States::GameRoom);
        until([&] { return room_().table().seats.getMySeatId() != 0; }, "a seat");
    }

    RoomController& room_() const {
        auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
        if (!controller)
            throw std::runtime_error("the Hi-Lo table is not on the screen");
        return *controller;
    }

    const sandbox::hilo::HiloTable& referee() {
        return *sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(MyUserData().getId());
    }

    void awaitStatus(TableStatus status, Millis patience = 40s) {
        until([&] { return referee().status() == status; }, "the table's status", patience);
    }

    /// What the screen shows otherwise than the sandbox: every seat's chips, and the history. Empty when nothing.
    std::string differences() {
        std::string found;
        for (const Player* player : room_().table().seats.all()) {
            if (player->isEmpty())
                continue;
            // Until the round is settled its stakes are off the seats, but still in the wallets.
            const bool settled = referee().status() == TableStatus::Settling;
            const base::Chips chips = sandboxServer().wallet.balance(player->getId()) -
                                      (settled ? 0 : referee().bets().stakeOf(player->getId()));
            if (player->getChip() != chips)
                found += "seat " + std::to_string(player->getSeatId()) + " shows " + std::to_string(player->getChip()) +
                         " for " + std::to_string(chips) + "; ";
        }
        const auto& shown = room_().history().throws();
        const auto& past = referee().history();
        for (std::size_t index = 0; index < shown.size() && index < past.size(); ++index) {
            if (shown[index] != past[past.size() - 1 - index].dice())
                found += "history " + std::to_string(index) + " differs; ";
        }
        if (shown.size() != std::min(past.size(), History::kShown))
            found += "history has " + std::to_string(shown.size()) + " rows; ";
        return found;
    }
};

TEST_F(HiloRoom, ATappedBetIsPaidByTheBoardAndTheTableEqualsTheSandbox) {
    enter();
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    for (int round = 0; round < 3; ++round) {
        server(round == 1 ? "dice 6 6 5" : "dice 1 2 3");
        awaitStatus(TableStatus::Settling);
        awaitStatus(TableStatus::Betting);
        tap("btn_small");
        tap("btn_point1");
        until([&] { return room_().board().areaOf({15, 1})->getChip() == 100; }, "the stake on the one");
        EXPECT_EQ(room_().board().areaOf({14, 1})->getChip(), 100);
        const int paid = room_().roundsPaid();
        until([&] { return room_().roundsPaid() > paid; }, "the seats paid");
        const base::Chips won = round == 1 ? -200 : 200;
        EXPECT_EQ(room_().table().seats.getMyPlayer()->getWin(), won) << round;
        EXPECT_TRUE(room_().board().areaOf({14, round == 1 ? 2 : 1})->getLighted());
        EXPECT_EQ(differences(), "") << round;
    }
}

TEST_F(HiloRoom, DoubleAndRepeatSendTheRoundsStakesAgain) {
    enter();
    awaitStatus(TableStatus::Settling);
    awaitStatus(TableStatus::Betting);
    tap("btn_big");
    until([&] { return room_().board().areaOf({14, 2})->getChip() == 100; }, "the stake on big");
    tap("btn_double");
    until([&] { return room_().board().areaOf({14, 2})->getChip() == 200; }, "the doubled stake");
    awaitStatus(TableStatus::Shaking);
    awaitStatus(TableStatus::Betting);
    tap("btn_last");
    until([&] { return room_().board().areaOf({14, 2})->getChip() == 200; }, "the repeated stake");
    EXPECT_EQ(referee().bets().stakeOf(MyUserData().getId()), 200);
}

} // namespace
} // namespace hilo
