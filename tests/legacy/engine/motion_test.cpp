/*
 * Checks the interpolation curves by value and the timed motion that publishes them. A motion adds
 * a fixed tick to its timer, divides by the total time, passes the result through its curve and
 * then calls its handler, which reads the progress. It ticks only once a handler is set and its
 * delay has passed, and it keeps ticking beyond the total until destroyed.
 */
#include "legacy/engine/motion/ease_motion.h"
#include "legacy/engine/motion/interpolators.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace legacy {
namespace {

// One expected point on a curve; empty parameters select the curve's defaults.
struct Reading {
    int kind;
    std::vector<double> params;
    double t;
    double expected;
};

TEST(Interpolators, ReadTheirCurvesAtChosenTimes) {
    // The less obvious rows follow from simple formulas. Accelerate gives 0.5² = 0.25 by default,
    // but 0.5⁴ = 0.0625 with factor 2, as the exponent is twice the factor. Ease-out at 0.5 is 1 −
    // 2⁻⁵ = 0.96875, and anticipate at 0.5 is 0.25 · (3 · 0.5 − 2) = −0.125. Bounce ends slightly
    // above 1, and the tolerance of 1e-5 is tight enough to tell the difference.
    const std::vector<Reading> readings{
        {kLinear, {}, 0.3, 0.3},
        {kPlainEaseIn, {}, 1, 1},
        {kPlainEaseOut, {}, 0.5, 0.5},
        {kAccelerateDecelerate, {}, 0.25, 0.1464466},
        {kAccelerate, {}, 0.5, 0.25},
        {kAccelerate, {2}, 0.5, 0.0625},
        {kDecelerate, {}, 0.5, 0.75},
        {kBounce, {}, 0, 0},
        {kBounce, {}, 0.5, 0.70159},
        {kBounce, {}, 1, 1.00005448},
        {kBounce1, {}, 0, 0.5},
        {kBounce1, {}, 0.8, 1},
        {kBounce1, {}, 0.9, 0.85},
        {kBounce1, {}, 1, 1},
        {kEaseOut, {}, 0.5, 0.96875},
        {kEaseOut, {}, 0.975, 0.998839},
        {kEaseOut, {}, 1, 1},
        {kEaseOut, {}, 1.7, 1},
        {kAnticipate, {}, 0.5, -0.125},
        {kAnticipate, {}, 4.0 / 9, -0.131687},
        {kAnticipate, {}, 2.0 / 3, 0},
        {kAnticipate, {}, 1, 1},
        {kAnticipateOvershoot, {}, 0.25, -0.125},
        {kAnticipateOvershoot, {}, 0.5, 0.5},
        {kAnticipateOvershoot, {}, 0.4999999, 0.5},
        {kAnticipateOvershoot, {}, 0.75, 1.125},
        {kAnticipateOvershoot, {}, 1, 1},
        {kOvershoot, {}, 0.5, 1.125},
        {kOvershoot, {}, 1, 1},
        {kCycle, {}, 0.25, 1},
        {kCycle, {}, 0.5, 0},
        {kCycle, {}, 1, 0},
        {kBrezier, {0, 0, 1, 1}, 0.5, 0.5},
        {kBrezier, {0.25, 0.1, 0.25, 1}, 0, 0},
        {kBrezier, {0.25, 0.1, 0.25, 1}, 1, 1},
    };
    for (const Reading& reading : readings) {
        const auto interpolator = createInterpolator(reading.kind, reading.params);
        // Stops here on a null result, which the next check would dereference.
        ASSERT_TRUE(interpolator) << reading.kind;
        EXPECT_NEAR(interpolator->getInterpolation(reading.t), reading.expected, 1e-5)
            << "kind " << reading.kind << " at " << reading.t;
    }
}

TEST(Interpolators, AreBuiltOnlyForTheFourteenKinds) {
    // 0 and 15 lie just outside the accepted kinds and give null, not a default curve.
    EXPECT_FALSE(createInterpolator(0));
    EXPECT_FALSE(createInterpolator(15));
    EXPECT_FALSE(createInterpolator(kBrezier, std::vector<double>{0.1, 0.2})) << "a Bezier needs four values";
    EXPECT_TRUE(createInterpolator(kOvershoot, std::vector<double>{2, 9, 9})) << "extra values are ignored";
}

class EaseMotions : public support::RuntimeTest {};

TEST_F(EaseMotions, PublishOneStepOfProgressPerTickAndRunPastTheEnd) {
    auto& motion = runtime.owner().own<EaseMotion>(kEaseOut, 5ms, 200ms);
    EXPECT_FALSE(motion.process()) << "nothing before the first tick";

    std::vector<double> published;
    // Progress is already updated when the handler runs, so it can be read inside it.
    motion.setEvent({runtime.owner(), [&](int) { published.push_back(*motion.process()); }});
    // 200 ms in ticks of 5 ms takes 40 ticks; one more shows what happens past the end.
    while (published.size() < 41) {
        step();
    }
    // The first tick is at 5 / 200 = 0.025 of the way.
    EXPECT_DOUBLE_EQ(published[0], 1 - std::pow(2.0, -10 * 5.0 / 200));
    EXPECT_EQ(published[39], 1) << "the 40th tick reaches the total";
    // At 205 / 200 = 1.025 the formula gives 1 − 2^−10.25, a little below 1. The exact 1 belongs
    // to the end point alone, so progress falls back after it.
    EXPECT_NEAR(published[40], 0.999179, 1e-6) << "and the 41st goes beyond it";
    EXPECT_EQ(motion.timer(), 205ms);

    motion.destroy();
    step(3);
    EXPECT_EQ(published.size(), 41u) << "a destroyed motion ticks no more";
}

TEST_F(EaseMotions, WaitForAHandlerAndTheirDelay) {
    auto& motion = runtime.owner().own<EaseMotion>(kLinear, 20ms, 100ms, 100ms);
    // 200 ms is past the 100 ms delay, so only the missing handler holds the timer at 0.
    advance(200ms);
    EXPECT_EQ(motion.timer(), 0ms) << "no handler, no tick";

    auto& late = runtime.owner().own<EaseMotion>(kLinear, 20ms, 100ms, 100ms);
    int ticks = 0;
    late.setEvent({runtime.owner(), [&](int) { ++ticks; }});
    advance(90ms);
    EXPECT_EQ(ticks, 0);
    advance(50ms);
    EXPECT_GE(ticks, 1);
    // Each tick adds 20 / 100 = 0.2 on a linear curve. Using the counted ticks keeps the check
    // independent of how many fitted into the frames.
    EXPECT_NEAR(*late.process(), ticks * 0.2, 1e-9);
}

TEST_F(EaseMotions, OfNoKindTickWithoutProgress) {
    // 99 has no curve, so the timer and handler work as usual while the progress stays empty.
    auto& motion = runtime.owner().own<EaseMotion>(99, 5ms, 100ms);
    int ticks = 0;
    motion.setEvent({runtime.owner(), [&](int) { ++ticks; }});
    step(3);
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(motion.process());
}

} // namespace
} // namespace legacy
