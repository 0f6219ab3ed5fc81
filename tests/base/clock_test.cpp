/*
 * Checks the calendar of a simulated clock in Bangkok time and the draws of the seeded generator.
 * The simulated clock moves only when told to, so each step of its test builds on the time left by
 * the step before.
 */
#include "base/clock.h"

#include "base/random.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace base {
namespace {

TEST(Clock, ASimulatedDayEndsAtMidnightInBangkok) {
    Clock clock = Clock::simulated();
    const Date monday = clock.today();
    EXPECT_EQ(clock.format("%Y-%m-%d %H:%M:%S"), "2024-01-15 12:00:00");
    EXPECT_EQ(monday.weekday, 1);
    EXPECT_EQ(clock.timeOf(monday), clock.now());

    // The clock starts at noon, so this stops at 23:59:59.999, one millisecond before the date
    // turns.
    clock.advance(12h - 1ms);
    EXPECT_TRUE(clock.today().sameDay(monday));
    clock.advance(1ms);
    EXPECT_EQ(clock.today().day, 16);

    // February 2024 has 29 days, so a thirtieth runs over into 1 March.
    clock.setNow(clock.timeOf({.year = 2024, .month = 2, .day = 30}));
    EXPECT_EQ(clock.format("%m/%d"), "03/01");
    // Setting the time leaves the ticks alone; they hold only the two advances.
    EXPECT_EQ(clock.ticks(), 12h);
    EXPECT_EQ(clock.dateOf(std::numeric_limits<UnixTime>::max()).year, 9999);
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    Random random(1234567);
    // Exact values tie the generator to one algorithm on every platform.
    EXPECT_EQ(random.next(), 6457827717110365317u);
    EXPECT_EQ(random.next(), 3203168211198807973u);
}

TEST(Random, ReachesEveryOutcomeAndNoOther) {
    Random random(1);
    std::set<int> faces;
    std::set<std::vector<int>> orders;
    // Six orders are all but certain to turn up in 200 shuffles, and the fixed seed makes the
    // result repeatable.
    for (int i = 0; i < 200; ++i) {
        faces.insert(random.between(-1, 2));
        std::vector<int> cards{1, 2, 3};
        random.shuffle(cards);
        orders.insert(cards);
    }
    EXPECT_THAT(faces, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(orders.size(), 6u);
    // A range with its ends reversed gives the lower bound that was passed.
    EXPECT_EQ(random.between(5, 4), 5);
}

} // namespace
} // namespace base
