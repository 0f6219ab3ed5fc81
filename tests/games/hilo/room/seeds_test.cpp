#include "drive/hilo_robot.h"
#include "support/hall_test.h"

namespace hilo {
namespace {

// The sandbox takes its chance from the program's seed: each seed seats other bots, shakes other dice and has the
// bots bet and take the bank otherwise, so the robot meets other tables than the one every other test sees.
class HiloFromASeed : public support::HallTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    HiloFromASeed() : HallTest({.engine = {.seed = GetParam()}}) {}

    drive::HiloRobot robot{*this};
};

TEST_P(HiloFromASeed, RoundsOfTheNineSeatRoomKeepTheTableEqualToTheSandbox) {
    logIn();
    robot.sitAtATable();
    // A bet every third round at least: the round he sat down in counts towards the four without a bet that cost
    // the seat.
    EXPECT_EQ(robot.playRounds({.seed = static_cast<unsigned>(GetParam()), .betEvery = 3, .topUp = 50'000}), "");
}

TEST_P(HiloFromASeed, RoundsOfTheBankerRoomKeepTheTableEqualToTheSandbox) {
    logIn();
    robot.sitAtABankerTable();
    EXPECT_EQ(robot.playRounds({.seed = static_cast<unsigned>(GetParam()), .betEvery = 2, .topUp = 500'000}), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HiloFromASeed, testing::Values(3, 11, 42, 2027),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

} // namespace
} // namespace hilo
