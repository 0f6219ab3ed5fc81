/*
 * Feeds finger events with explicit times straight into a scroller and checks its offsets and
 * reports, with no widget around it. After release the motion advances by ticks of the runtime, so
 * tests step it by hand or let it settle. Offsets run from 0 down to the frame's length minus the
 * content's.
 */
#include "ui/scroller.h"

#include "support/runtime_test.h"
#include "ui/ui_config.h"

namespace ui {
namespace {

class ScrollerTest : public support::RuntimeTest {
protected:
    // Replaces the scroller of an earlier call, so a reference from that call must not be used
    // again. The reports are kept and accumulate.
    Scroller& scrollerOf(double frame, double view, double unit = 1) {
        m_scroller = root().own<Scroller>(kVertical, frame, view, unit);
        m_scroller->setScrollCallback({root(), [this](const ScrollReport& report) { reports.push_back(report); }});
        return *m_scroller;
    }

    void finger(FingerAction action, double y, Millis time = {}) {
        m_scroller->onEventTouch({.action = action, .point = {0, y}, .time = time});
    }

    /// Ends with a step that is long enough for a fling.
    void swipe(double distance, Millis duration) {
        finger(kFingerDown, 0);
        finger(kFingerMove, distance, duration);
        finger(kFingerUp, distance, duration);
    }

    /// Comes to a halt before it lets go.
    void pull(double distance) {
        finger(kFingerDown, 0);
        finger(kFingerMove, distance, 100ms);
        finger(kFingerMove, distance, 200ms);
        finger(kFingerUp, distance, 300ms);
    }

    // Needs at least one report, and 45 ticks must be enough for both a glide and the spring back.
    double settle() {
        step(45);
        EXPECT_EQ(reports.back().status, kScrollerStatusStop);
        return m_scroller->getOffset();
    }

    std::vector<ScrollReport> reports;

private:
    Scoped<Scroller> m_scroller;
};

TEST_F(ScrollerTest, ATapReportsAStartAndAStopWithoutMovement) {
    scrollerOf(100, 1000);
    // A move without a finger down is ignored, so the reports begin with the tap.
    finger(kFingerMove, 30);
    finger(kFingerDown, 5);
    finger(kFingerUp, 5);

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].status, kScrollerStatusStart);
    EXPECT_EQ(reports[1].status, kScrollerStatusStop);
    EXPECT_EQ(reports[1].offset, 0);
    EXPECT_EQ(reports[1].fingerAction, kFingerUp);
}

TEST_F(ScrollerTest, AFlingGlidesByTheDragsSpeedInTwentyTicks) {
    Scroller& scroller = scrollerOf(200, 2000);
    swipe(-300, 300ms);
    step(19);
    EXPECT_TRUE(scroller.isFlipping());
    step();
    EXPECT_FALSE(scroller.isFlipping());
    // The glide is the speed times 100 ms: 300 / 300 ms gives 100 more.
    EXPECT_EQ(settle(), -400);
}

TEST_F(ScrollerTest, AMouseThatReportsEveryMillisecondFlingsToo) {
    scrollerOf(200, 2000);
    finger(kFingerDown, 0);
    // Times are rounded up to 16 ms, so up to sixteen moves share one stamp and the last covers a
    // single unit. Speed taken from that move alone would be far too low; over the whole drag it
    // is 161 / 176, about 0.91, for a glide of some 91.
    for (int moved = 1; moved <= 161; ++moved)
        finger(kFingerMove, -moved, (moved + 15) / 16 * 16ms);
    finger(kFingerUp, -161, 176ms);
    EXPECT_LT(settle(), -240);
}

TEST_F(ScrollerTest, ASlowOrReversedReleaseDoesNotFling) {
    // In the first case the last 50 ms cover only 8 units; in the second the finger turns back by
    // 10 before it lifts.
    for (const auto& [last, lift] : {std::pair(-208.0, -208.0), {-220.0, -210.0}}) {
        scrollerOf(200, 2000);
        finger(kFingerDown, 0);
        finger(kFingerMove, -200, 50ms);
        finger(kFingerMove, last, 100ms);
        finger(kFingerUp, lift, 150ms);
        EXPECT_EQ(settle(), lift);
    }
}

TEST_F(ScrollerTest, ContentPassesAnEndByThirtyPercentOfTheFrameAndSpringsBack) {
    Scroller& scroller = scrollerOf(200, 500);
    // 30 percent of 200 is 60, so a pull of 150 is cut off there. The fling below is held the same
    // way at -300 - 60 = -360.
    pull(150);
    EXPECT_EQ(scroller.getOffset(), 60);
    EXPECT_EQ(settle(), 0);

    swipe(-200, 20ms);
    step(20);
    EXPECT_EQ(scroller.getOffset(), -360);
    EXPECT_EQ(settle(), -300);
}

TEST_F(ScrollerTest, PagesTurnOnceThirtyFivePercentHasPassed) {
    // The threshold is 70 of 200. Exactly 70 turns the page forwards but not backwards, where it
    // takes 71.
    const std::pair<double, double> cases[] = {{-80, -400}, {-70, -400}, {-60, -200}, {70, -200}, {71, 0}};
    for (const auto& [distance, rest] : cases) {
        scrollerOf(200, 600, 200).setOffset(-200);
        pull(distance);
        EXPECT_EQ(settle(), rest) << distance;
    }
}

TEST_F(ScrollerTest, AFingerCatchesAFling) {
    Scroller& scroller = scrollerOf(200, 2000);
    swipe(-300, 100ms);
    step(3);
    finger(kFingerDown, 0);
    const double caught = scroller.getOffset();
    step(5);
    // Movement counts from where the content was caught, not from where the fling would have
    // ended.
    finger(kFingerMove, -1);

    EXPECT_EQ(scroller.getOffset(), caught - 1);
    EXPECT_EQ(reports.back().status, kScrollerStatusMoving);
}

TEST_F(ScrollerTest, ShrunkenContentGlidesBackButGrowingContentLeavesAFlingAlone) {
    Scroller& scroller = scrollerOf(200, 2000);
    swipe(-300.25, 300ms);
    step(3);
    scroller.setViewLength(3000);
    scroller.stopMarginRebounding();
    EXPECT_FALSE(scroller.isRebounding());
    // The drag's odd quarter is gone: content comes to rest on a whole unit.
    EXPECT_EQ(settle(), -400);

    scroller.setViewLength(300);
    scroller.stopMarginRebounding();
    EXPECT_EQ(settle(), -100);
}

TEST_F(ScrollerTest, MarginsHoldTheContentUntilTheOwnerLetsGo) {
    Scroller& scroller = scrollerOf(200, 500);
    scroller.setReboundMargin(0, 40);
    pull(55);
    // The pull of 55 falls back to the margin of 40 and waits there until released.
    EXPECT_EQ(settle(), 40);
    EXPECT_TRUE(reports.back().isMarginRebounding);

    scroller.stopMarginRebounding();
    EXPECT_EQ(settle(), 0);
}

TEST_F(ScrollerTest, WithoutReboundTheContentStopsAtItsEnds) {
    UIConfig::setScrollerReboundFrames(0);
    Scroller& scroller = scrollerOf(200, 500);
    pull(80);
    EXPECT_EQ(scroller.getOffset(), 0);

    // Restores the default for scrollers made later; the one at hand keeps the setting it was
    // created with.
    UIConfig::setScrollerReboundFrames();
    EXPECT_FALSE(scroller.isReboundEnable());
    EXPECT_TRUE(scrollerOf(200, 500).isReboundEnable());
}

} // namespace
} // namespace ui
