/*
 * Checks the widgets that count time at the table: the ring and its tint, the clock that runs a
 * turn round a head, and the count before a hand. A test starts a widget, moves time forward with
 * advance, and compares the numbers the widget told through its callback with the ones expected.
 * HeadProgress tells the seconds that have passed, counting up, while Countdown tells what is
 * left, counting down. Time is mostly moved a little past a whole second, so that the last tick
 * has surely been heard.
 */
#include "base/clock.h"
#include "support/runtime_test.h"
#include "table/widgets/countdown.h"
#include "table/widgets/head_progress.h"

#include <numeric>

namespace table {
namespace {

using namespace std::chrono_literals;

class TurnClock : public support::RuntimeTest {
protected:
    // The callback keeps a reference, so the vector must live as long as the callback can run. In
    // return, clearing the vector between two runs is enough to start a new record.
    core::Callback<void(int)> noting(std::vector<int>& told) {
        return {owner, [&told](int value) { told.push_back(value); }};
    }

    core::Object owner;
};

TEST_F(TurnClock, TheTintGoesFromGreenThroughYellowToRedAndIgnoresRatesOutsideTheRing) {
    auto& ring = root().add<CircleProgress>("common/update_progress.png");
    ring.setProgressPecent(0.25);
    EXPECT_EQ(ring.getColor(), core::Color(0, 249, 0)) << "green for the first quarter";
    ring.setProgressPecent(0.5);
    const core::Color half = ring.getColor();
    // Just the signs are checked here; the exact yellow is checked below, straight after
    // initColor.
    EXPECT_GT(half.r, 0);
    EXPECT_GT(half.g, 0) << "yellow on the way";
    // Zero counts as outside the ring and so does anything over 1, while 1 itself is a valid rate
    // and gives red.
    for (const double outside : {0.0, -0.5, 1.5}) {
        ring.setProgressPecent(outside);
        EXPECT_EQ(ring.getColor(), half) << outside;
    }
    ring.setProgressPecent(1);
    EXPECT_EQ(ring.getColor(), core::Color(255, 0, 0));
    // Puts the tint back to its start, so that the red just reached has no part in the next
    // colours.
    ring.initColor();
    ring.setProgressPecent(0.5);
    ASSERT_EQ(ring.getColor(), core::Color(255, 249, 0)) << "yellow at half way";
    // 260 / 360 is about 0.72, well past half way, yet the yellow set by the call before must
    // stay.
    ring.setProgressPecent(260.0 / 360);
    EXPECT_EQ(ring.getColor(), core::Color(255, 249, 0)) << "exactly 260 degrees keeps the tint";
    ring.initColor();
    ring.setProgressPecent(0.1);
    EXPECT_EQ(ring.getColor(), core::Color(0, 249, 0));
}

TEST_F(TurnClock, ATurnTellsEachWholeSecondAndStaysFullAtItsEnd) {
    auto& clock = root().add<HeadProgress>("dummy/anim/head_progress/", core::Size{110, 110});
    EXPECT_FALSE(clock.getVisible());
    std::vector<int> told;
    clock.playTimerAnim(15, noting(told));
    EXPECT_TRUE(clock.getVisible());
    advance(15s + 100ms);
    std::vector<int> seconds(15);
    std::iota(seconds.begin(), seconds.end(), 1);
    EXPECT_EQ(told, seconds);
    // Five more seconds add nothing to the fifteen, and the ring stays visible until it is
    // stopped.
    advance(5s);
    EXPECT_EQ(told.size(), 15U) << "the full ring is quiet";
    EXPECT_TRUE(clock.getVisible());
}

// A frame that takes seconds must not swallow the warnings of the seconds it covered.
TEST_F(TurnClock, ALongFrameTellsEverySecondItCovered) {
    auto& clock = root().add<HeadProgress>("dummy/anim/head_progress/", core::Size{110, 110});
    std::vector<int> told;
    clock.playTimerAnim(15, noting(told));
    advance(9s + 100ms);
    ASSERT_EQ(told.size(), 9U);
    // Moves the clock without frames and then takes one step, so a single frame spans 9.1 to 13.1
    // seconds. It has to tell 10, 11, 12 and 13.
    engine.clock().advance(4s);
    step();
    std::vector<int> seconds(13);
    std::iota(seconds.begin(), seconds.end(), 1);
    EXPECT_EQ(told, seconds);
}

// A turn found under way starts part-way round, and tells the seconds of the whole turn from where it stands.
TEST_F(TurnClock, ATurnFoundUnderWayStartsWithTheSecondsLeft) {
    auto& clock = root().add<HeadProgress>("dummy/anim/head_progress/", core::Size{110, 110});
    std::vector<int> told;
    // Four of ten seconds are left, so six have passed and the first one told is 7.
    clock.playTimerAnim(10, noting(told), 4);
    advance(4s + 100ms);
    EXPECT_EQ(told, (std::vector<int>{7, 8, 9, 10}));
    // No time left, the whole time left, and more than the whole are all taken as a fresh turn, so
    // the first second told is 1.
    for (const int remaining : {0, 10, 12}) {
        told.clear();
        clock.playTimerAnim(10, noting(told), remaining);
        advance(1s + 100ms);
        EXPECT_EQ(told, (std::vector<int>{1})) << remaining << " left starts a whole turn";
    }
}

TEST_F(TurnClock, AStoppedTurnHidesAtOnceAndTheNextStartsFromEmpty) {
    auto& clock = root().add<HeadProgress>("dummy/anim/head_progress/", core::Size{110, 110});
    std::vector<int> told;
    clock.playTimerAnim(20, noting(told));
    advance(12s);
    clock.stopTimerAnim();
    EXPECT_FALSE(clock.getVisible());
    advance(3s);
    // Stopped after twelve seconds, the clock tells nothing during the three that follow.
    EXPECT_EQ(told.size(), 12U);
    told.clear();
    clock.playTimerAnim(3, noting(told));
    EXPECT_TRUE(clock.getVisible());
    advance(3s + 100ms);
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
}

// A turn of no time only takes the ring back to its start, where it stays, whatever was running before.
TEST_F(TurnClock, ATurnOfNoTimeOnlyResetsTheRing) {
    auto& clock = root().add<HeadProgress>("dummy/anim/head_progress/", core::Size{110, 110});
    std::vector<int> told;
    clock.playTimerAnim(20, noting(told));
    advance(12s);
    // Twelve of twenty seconds put the ring at about 0.6, so the reset below has something to
    // undo.
    ASSERT_GT(clock.rate(), 0.5);
    for (const int total : {0, -3}) {
        told.clear();
        clock.playTimerAnim(total, noting(told));
        advance(3s);
        EXPECT_LT(clock.rate(), 0.001) << total;
        EXPECT_TRUE(told.empty()) << total;
    }
}

TEST_F(TurnClock, TheCountBeforeAHandShowsThreeTwoOneAndTellsTwoOneZero) {
    std::vector<int> told;
    const std::vector<std::string> pictures{"dummy/room/anim/start/1.png", "dummy/room/anim/start/2.png",
                                            "dummy/room/anim/start/3.png"};
    auto& count = root().add<Countdown>(pictures, noting(told));
    const auto shown = [&count] { return count.find<ui::Image>("img_count").getFile().file; };
    EXPECT_EQ(shown(), pictures[2]);
    // The pictures are listed from one to three and shown from the last backwards, one second
    // each.
    advance(1s + 50ms);
    EXPECT_EQ(shown(), pictures[1]);
    advance(1s);
    EXPECT_EQ(shown(), pictures[0]);
    // Three more seconds bring one more number, 0, and then silence.
    advance(3s);
    EXPECT_EQ(told, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(shown(), pictures[0]) << "the last picture stays";
}

} // namespace
} // namespace table
