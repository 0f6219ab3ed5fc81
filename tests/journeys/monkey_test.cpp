#include "drive/monkey.h"

#include "core/root_node.h"
#include "drive/dummy_robot.h"
#include "drive/hilo_robot.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/shell/base_controller.h"
#include "support/hall_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

class MonkeyWalk : public support::HallTest {};

TEST_F(MonkeyWalk, AScreenThatNeitherTheBackKeyNorAnyControlLeavesFailsTheWalk) {
    logIn();
    drive::Monkey monkey(*this, 3, 0);
    // A cover over everything that takes every touch, and a back key that does nothing, again and again.
    BaseController& lobby = *StateChange::currentController();
    auto& cover = core::getRootNode().add<ui::Node>();
    cover.setLevel(100'000);
    cover.setFillParent();
    cover.swallowTouches();
    std::function<void()> ignoreBack;
    ignoreBack = [&] { lobby.pushStateStack({lobby, ignoreBack}); };
    ignoreBack();

    try {
        monkey.walk(drive::Monkey::kStuckAfter * 10);
        FAIL() << "the walk ended as if the lobby could be left";
    } catch (const drive::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("neither the back key nor any of its"));
    }
}

// Only a hand played to its end puts the player on a private room's bill, and the walk must meet that bill too. A
// walk goes where every screen it passes sends it, so one that leaves the room is taken back after each stretch: to
// the same room while it is open, else to a new one. What the bill needs stays the walk's own doing.
TEST_F(MonkeyWalk, APrivateRoomsHandIsPlayedToItsEndAndLeavingItShowsTheBill) {
    drive::DummyRobot robot(*this);
    robot.createPrivateRoom();
    server("bot join");
    drive::Monkey monkey(*this, 2, 0);
    const auto billShown = [&] { return monkey.reached().contains("popup 124 privateRoomBillLayout"); };
    while (!billShown() && monkey.steps() < 3000) {
        monkey.walk(20);
        if (!billShown())
            robot.backToAPrivateRoom();
    }
    EXPECT_TRUE(billShown()) << monkey.report();
}

// The honour of a banker's three rounds won in a row is the one Hi-Lo popup that chance alone never brings: the robot
// holds the bank through two rounds that the bank wins and lets the walk loose in the third, which it wins too.
TEST_F(MonkeyWalk, AtTheBankTheWalkMeetsTheHonour) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    robot.holdTheBank();
    server("plain-bets on"); // small and big only, which a throw of eleven leaves to the bank
    for (int round = 0; round < 2; ++round) {
        server("dice 6 4 1");
        robot.awaitBetting();
        robot.awaitPaid();
    }
    server("dice 6 4 1");
    robot.awaitBetting();
    drive::Monkey monkey(*this, 3, 0);
    const auto honourShown = [&] { return monkey.reached().contains("popup 100705"); };
    while (!honourShown() && monkey.steps() < 600)
        monkey.walk(20);
    EXPECT_TRUE(honourShown()) << monkey.report();
}

} // namespace
} // namespace hall
