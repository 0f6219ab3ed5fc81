#include "drive/mixed_ten_robot.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "games/mixed_ten/run_seed.h"
#include "hall/data/user_data.h"
#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "support/hall_test.h"

#include <cstdlib>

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

// The table of a run's first hand, as the user sees it: the wild card, the hand, and who sits where.
std::string firstTableOf(std::uint64_t seed) {
    drive::HallDriver driver({.engine = {.seed = seed}});
    driver.logIn();
    drive::MixedTenRobot robot{driver};
    robot.sitAtATable();
    robot.awaitDeal();
    robot.settle();
    const Table& table = robot.room().table();
    std::string seen = "wild " + (table.wildCard ? toString(*table.wildCard) : "none") + ", hand " +
                       toString(robot.room().play().hand().cards()) + ", seats";
    for (const Player* player : table.seats.all())
        seen += " " + std::to_string(player->getId());
    return seen;
}

// A run given MIXED_TEN_SEED deals as that seed deals, and another seed deals another table: a failure that a new
// seed found can be played again.
TEST(MixedTenRunSeed, ARunsSeedDealsItsTableAgain) {
    ASSERT_EQ(setenv("MIXED_TEN_SEED", "19", 1), 0);
    const std::uint64_t seed = seedOfTheRun(1);
    unsetenv("MIXED_TEN_SEED");
    const std::string replayed = firstTableOf(seed);
    EXPECT_EQ(replayed, firstTableOf(19));
    EXPECT_NE(replayed, firstTableOf(1));
    EXPECT_EQ(seedOfTheRun(1), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MixedTenFromASeed, testing::Values(2, 7, 19, 64, 311, 2027),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

} // namespace
} // namespace mixed_ten
