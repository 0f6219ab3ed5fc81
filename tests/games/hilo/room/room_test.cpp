#include "drive/hilo_robot.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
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
        EXPECT_EQ(robot.agreement(), "") << "betting, round " << round;
        robot.awaitPaid();
        const Chips won = round == 1 ? -200 : 200;
        EXPECT_EQ(robot.room().table().seats.getMyPlayer()->getWin(), won) << round;
        EXPECT_TRUE(area({14, round == 1 ? 2 : 1}).getLighted());
        EXPECT_EQ(robot.agreement(), "") << "paid, round " << round;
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
    EXPECT_EQ(robot.agreement(), "");
}

// The connection goes after one packet of a round, then after two, and so on through the round: the table that comes
// back must be the sandbox's, with no win paid twice or lost.
TEST_F(HiloRoom, ACutAfterEachPacketOfARoundBringsBackTheSandboxsTable) {
    for (int cut = 1; cut <= 20; ++cut) {
        robot.awaitBetting();
        server("drop " + std::to_string(cut));
        robot.bet(1, cut % 2 ? "btn_small" : "btn_big");
        until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut", 120s);
        until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
        robot.awaitBetting();
        wait(1s);
        EXPECT_EQ(robot.agreement(), "") << "after a cut at packet " << cut;
        EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()) -
                                               robot.referee().bets().stakeOf(MyUserData().getId()));
        ASSERT_NE(robot.room().table().seats.getMySeatId(), 0) << "still seated after the cut at " << cut;
    }
}

} // namespace
} // namespace hilo
