#include "drive/hilo_robot.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/hilo/hilo_table.h"
#include "sandbox/server.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hilo {
namespace {

using hall::MyUserData;

class HiloRoom : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    const BetArea& area(AreaId id) { return *robot.room().board().areaOf(id); }

    drive::HiloRobot robot{*this};
};

TEST_F(HiloRoom, ATappedBetIsPaidByTheBoardAndTheTableEqualsTheSandbox) {
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    for (int round = 0; round < 3; ++round) {
        server(round == 1 ? "dice 6 6 5" : "dice 1 2 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(1, "btn_point1");
        EXPECT_EQ(robot.differences(), "") << "betting, round " << round;
        robot.awaitPaid();
        const Chips won = round == 1 ? -200 : 200;
        EXPECT_EQ(robot.room().table().seats.getMyPlayer()->getWin(), won) << round;
        EXPECT_TRUE(area({14, round == 1 ? 2 : 1}).getLighted());
        EXPECT_EQ(robot.differences(), "") << "paid, round " << round;
    }
}

TEST_F(HiloRoom, DoubleAndRepeatSendTheRoundsStakesAgain) {
    robot.awaitBetting();
    robot.bet(1, "btn_big");
    tap("btn_double");
    until([&] { return area({14, 2}).getChip() == 200; }, "the doubled stake");
    robot.awaitBetting();
    tap("btn_last");
    until([&] { return area({14, 2}).getChip() == 200; }, "the repeated stake");
    EXPECT_EQ(robot.referee().bets().stakeOf(MyUserData().getId()), 200);
    EXPECT_EQ(robot.differences(), "");
}

} // namespace
} // namespace hilo
