/*
 * Pins easing curves and the arrays sampled from them to known numbers. A name leads to an ease
 * type, and that to a curve or a plain progress value. Eased arrays step through the duration by a
 * time interval and finish on the end value, while path arrays take their count from sixty samples
 * a second.
 */
#include "core/easing.h"

#include "core/res_array.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// The matcher keeps its own copy of the samples.
auto near(const std::vector<double>& samples) {
    return Pointwise(DoubleNear(1e-6), samples);
}

TEST(Easing, CurvesFollowThePublishedEquations) {
    struct Case {
        const char* equation;
        const char* fileName;
        // Expected progress at 30% and 80% of the duration, one in each half, so both branches of
        // an in-out curve are checked: easeInOutQuad gives 2 * 0.3² = 0.18 and 1 - 2 * 0.2² =
        // 0.92.
        double at30, at80;
    };
    const Case cases[] = {
        {"easeInQuad", "QuadIn", 0.09, 0.64},
        {"easeOutQuad", "QuadOut", 0.51, 0.96},
        {"easeInOutQuad", "QuadInOut", 0.18, 0.92},
        {"easeInCubic", "CubicIn", 0.027, 0.512},
        {"easeOutCubic", "CubicOut", 0.657, 0.992},
        {"easeInOutCubic", "CubicInOut", 0.108, 0.968},
        {"easeInQuart", "QuartIn", 0.0081, 0.4096},
        {"easeOutQuart", "QuartOut", 0.7599, 0.9984},
        {"easeInOutQuart", "QuartInOut", 0.0648, 0.9872},
        {"easeInQuint", "QuintIn", 0.00243, 0.32768},
        {"easeOutQuint", "QuintOut", 0.83193, 0.99968},
        {"easeInOutQuint", "QuintInOut", 0.03888, 0.99488},
        {"easeInSine", "SinIn", 0.108993, 0.690983},
        {"easeOutSine", "SinOut", 0.453991, 0.951057},
        {"easeInOutSine", "SinInOut", 0.206107, 0.904508},
        {"easeInExpo", "ExpIn", 0.0078125, 0.25},
        {"easeOutExpo", "ExpOut", 0.875, 0.996094},
        {"easeInOutExpo", "ExpInOut", 0.03125, 0.992188},
        {"easeInCirc", "CircIn", 0.0460608, 0.4},
        {"easeOutCirc", "CircOut", 0.714143, 0.979796},
        {"easeInOutCirc", "CircInOut", 0.1, 0.958258},
        {"easeInElastic", "ElasticIn", -0.0039062, -0.125},
        {"easeOutElastic", "ElasticOut", 0.875, 1.001953},
        {"easeInOutElastic", "ElasticInOut", 0.0239389, 1.003906},
        {"easeInBack", "BackIn", -0.0801995, 0.294198},
        {"easeOutBack", "BackOut", 0.907132, 1.046451},
        {"easeInOutBack", "BackInOut", -0.0788335, 1.092556},
        {"easeInBounce", "BounceIn", 0.069375, 0.6975},
        {"easeOutBounce", "BounceOut", 0.680625, 0.94},
        {"easeInOutBounce", "BounceInOut", 0.045, 0.88625},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.equation);
        const auto ease = easing::fns(each.equation);
        ASSERT_TRUE(ease);
        EXPECT_EQ(EaseTypeMap(each.fileName), ease);
        const auto curve = easing::equation(*ease);
        // The arguments are time, start, change and duration. Both ends must be exact; between
        // them 60 / 200 and 160 / 200 give the table's 0.3 and 0.8.
        EXPECT_EQ(curve(0, 10, -4, 200), 10);
        EXPECT_NEAR(curve(60, 10, -4, 200), 10 - 4 * each.at30, 1e-5);
        EXPECT_NEAR(curve(160, 10, -4, 200), 10 - 4 * each.at80, 1e-5);
        EXPECT_EQ(curve(200, 10, -4, 200), 6);
    }
    EXPECT_DOUBLE_EQ(easing::progress(*easing::fns("swing"), 0.3), 0.51);
    // The third argument sets the overshoot: 0.5² * ((3 + 1) * 0.5 - 3) = -0.25.
    EXPECT_DOUBLE_EQ(easing::progress(Ease::BackIn, 0.5, 3), -0.25);
    for (const char* unknown : {"Nil", "sinin", "", "Linear"})
        EXPECT_FALSE(EaseTypeMap(unknown)) << unknown;
}

TEST(Easing, SamplesAtEveryStepAndAtTheEnd) {
    EXPECT_THAT(easing::getEaseArray(Ease::Linear, 32ms, 0, 32), near({0, 16, 32}));
    // Steps at 0, 16 and 32 ms give 0, 0.4² and 0.8² of 100; the end at 40 ms falls between steps
    // and is added.
    EXPECT_THAT(ResDoubleArrayEase(Ease::QuadIn, 40ms, 0, 100).getData(), near({0, 16, 64, 100}));
    EXPECT_EQ(ResDoubleArrayEase(Ease::BackOut, 600ms, 0, -720).getLength(), 39);
    EXPECT_EQ(easing::getEaseArray(Ease::SinOut, 400ms, 0, 1, 1ms).size(), 401u);
}

TEST(Easing, NoDurationGivesTheEndValue) {
    EXPECT_THAT(ResDoubleArrayEase(Ease::ElasticOut, 0ms, 3, 7).getData(), near({7}));
    EXPECT_THAT(ResDoubleArrayEase(Ease::QuadIn, -1ms, 3, 7).getData(), near({7}));
}

TEST(Easing, PathsHaveSixtySamplesASecond) {
    // The count is rounded down: 333 ms makes 19.98, so 19, and 16 ms makes 0.96, so none.
    for (const auto& [duration, count] : {std::pair{1000ms, 60}, {333ms, 19}, {17ms, 1}, {16ms, 0}, {-1ms, 0}})
        EXPECT_EQ(ResDoubleArrayCurve(duration, 0, 1, 5).getLength(), count);
    // 25 is the control point of a quadratic curve, not a value it reaches: halfway it gives 0.5 *
    // 25 + 0.25 * 10 = 15.
    EXPECT_THAT(ResDoubleArrayCurve(50ms, 0, 10, 25).getData(), near({0, 15, 10}));
    EXPECT_THAT(ResDoubleArrayEllipseX(50ms, 100, 20, 0, 180).getData(), near({120, 100, 80}));
    EXPECT_THAT(ResDoubleArrayEllipseY(50ms, 100, 20, 0, 180).getData(), near({100, 120, 100}));
    EXPECT_THAT(ResDoubleArrayJumpY(84ms, 0, 40, 2, 100).getData(), near({0, -90, 20, -70, 40}));
}

} // namespace
} // namespace core
