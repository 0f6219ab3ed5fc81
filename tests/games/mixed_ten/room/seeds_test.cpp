#include "drive/mixed_ten_robot.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "support/hall_test.h"

namespace mixed_ten {
namespace {

// The sandbox takes its chance from the program's seed: each seed seats other bots, deals other hands and has them
// play otherwise, so the robot meets other tables than the one every other test sees.
class MixedTenFromASeed : public support::HallTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    MixedTenFromASeed() : HallTest({.engine = {.seed = GetParam()}}) {}

    drive::MixedTenRobot robot{*this};
};

TEST_P(MixedTenFromASeed, WholeHandsKeepTheTableEqualToTheSandbox) {
    logIn();
    robot.sitAtATable();
    for (int hand = 0; hand < 3; ++hand) {
        robot.awaitDeal();
        ASSERT_NE(robot.round(), nullptr);
        while (robot.playTurn()) {
            ASSERT_EQ(robot.agreement(), "") << "hand " << hand;
        }
        robot.awaitHandOver();
        EXPECT_EQ(robot.chipDifferences(), "") << "after hand " << hand;
        EXPECT_TRUE(robot.room().play().hand().cards().empty()) << "after hand " << hand;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MixedTenFromASeed, testing::Values(2, 7, 19, 64, 311, 2027),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

} // namespace
} // namespace mixed_ten
