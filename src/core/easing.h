#pragma once

#include "base/time.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

/// The easing curves. The texts "easeOutSine" and "SinOut" both name `Ease::SinOut`.
// clang-format off
enum class Ease {
    Linear, Swing,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SinIn, SinOut, SinInOut,
    ExpIn, ExpOut, ExpInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

/// The curve that an animation file names, such as "BackOut". "Nil" and unknown names find none.
std::optional<Ease> EaseTypeMap(std::string_view name);

namespace easing {

/// How far the back curves overshoot.
inline constexpr double kDefaultOvershoot = 1.70158;

/// One sample a frame.
inline constexpr base::Millis kFillStep{16};

/// The value at time `t` of a change by `c` from `b` that lasts `d`.
using Equation = std::function<double(double t, double b, double c, double d)>;

/// The curve of an equation's name, such as "easeOutBack", "swing" or "linear".
std::optional<Ease> fns(std::string_view name);

/// The share of the change made once the share `time` of the duration has passed: 0 at 0 or before, 1 from 1 on.
double progress(Ease ease, double time, double overshoot = kDefaultOvershoot);

Equation equation(Ease ease, double overshoot = kDefaultOvershoot);

/// Samples at 0, `fillStep`, ... and last at the duration itself. A duration of 0 or less gives just the end value.
std::vector<double> getEaseArray(const Equation& curve, base::Millis duration, double b, double c,
                                 base::Millis fillStep = kFillStep);
std::vector<double> getEaseArray(Ease ease, base::Millis duration, double b, double c,
                                 base::Millis fillStep = kFillStep);

} // namespace easing

} // namespace core
