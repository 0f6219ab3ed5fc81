/*
 * Easing curves as plain formulas of normalised time, and a factory that picks one by its number
 * and fills in missing parameters. The curves keep no state between calls. Not all of them run
 * from 0 to 1, so check the ends before swapping one for another.
 */
#include "legacy/engine/motion/interpolators.h"

#include <cmath>
#include <numbers>

namespace legacy {
namespace {

using std::numbers::pi;

// Runs from 0 to 1 but is negative while u < s / (s + 1): with s = 2, u = 0.5 gives -0.125.
double anticipate(double u, double s) {
    return u * u * ((s + 1) * u - s);
}
double overshoot(double u, double s) {
    return u * u * ((s + 1) * u + s);
}

// One coordinate of a cubic Bezier whose end points are 0 and 1, so the first point's term drops
// out.
double cubic(double p1, double p2, double t) {
    const double rest = 1 - t;
    return 3 * p1 * t * rest * rest + 3 * p2 * t * t * rest + t * t * t;
}

} // namespace

double PlainEaseInInterpolator::getInterpolation(double t) const {
    return 1 - std::cos(pi / 2 * t);
}

double PlainEaseOutInterpolator::getInterpolation(double t) const {
    // The same curve as AccelerateDecelerateInterpolator, since cos((t + 1) * pi) is -cos(pi * t):
    // slow at both ends.
    return -0.5 * (std::cos(pi * t) - 1);
}

double AccelerateDecelerateInterpolator::getInterpolation(double t) const {
    return std::cos((t + 1) * pi) / 2 + 0.5;
}

double AccelerateInterpolator::getInterpolation(double t) const {
    return m_factor == 1.0 ? t * t : std::pow(t, m_doubleFactor);
}

double AnticipateInterpolator::getInterpolation(double t) const {
    return anticipate(t, m_tension);
}

double AnticipateOvershootInterpolator::getInterpolation(double t) const {
    if (t < 0.5) {
        return 0.5 * anticipate(t * 2, m_tension);
    }
    // The argument runs from -1 to 0 here. At t = 0.5 overshoot gives -1, so the result is 0.5,
    // where the first half also ends.
    return 0.5 * (overshoot(t * 2 - 2, m_tension) + 2);
}

double BounceInterpolator::getInterpolation(double t) const {
    const auto bounce = [](double v) { return 8 * v * v; };
    // The stretch makes t = 1 land on u = 1.1226, where the last parabola gives about 1.00005.
    // Neighbouring pieces meet near 1, so changing one limit or offset alone makes a jump.
    const double u = t * 1.1226;
    if (u < 0.3535) {
        return bounce(u);
    }
    if (u < 0.7408) {
        return bounce(u - 0.54719) + 0.7;
    }
    if (u < 0.9644) {
        return bounce(u - 0.8526) + 0.9;
    }
    return bounce(u - 1.0435) + 0.95;
}

double CycleInterpolator::getInterpolation(double t) const {
    // Whole cycles end back at 0, not 1: one cycle gives 1 at t = 0.25 and -1 at t = 0.75.
    return std::sin(2 * m_cycles * pi * t);
}

double DecelerateInterpolator::getInterpolation(double t) const {
    return m_factor == 1.0 ? 1 - (1 - t) * (1 - t) : 1 - std::pow(1 - t, 2 * m_factor);
}

double OvershootInterpolator::getInterpolation(double t) const {
    const double u = t - 1;
    // Passes 1 before it settles: with tension 2, t = 0.5 gives 1.125.
    return u * u * ((m_tension + 1) * u + m_tension) + 1;
}

double BrezierInterpolator::getInterpolation(double t) const {
    return cubic(m_y1, m_y2, cubic(m_x1, m_x2, t));
}

double BounceInterpolator1::getInterpolation(double t) const {
    if (t < 0.8) {
        // Starts at 0.5, not 0, and reaches 1 at t = 0.8; the second piece dips to 0.85 at t = 0.9
        // and returns to 1.
        return 0.78125 * t * t + 0.5;
    }
    return 15 * (t - 0.9) * (t - 0.9) + 0.85;
}

double SoftEaseOutInterpolator::getInterpolation(double t) const {
    // The formula only nears 1: with tension 2 it gives about 0.999 at t = 1, so the exact end is
    // set by hand.
    if (t == 1) {
        return 1;
    }
    const double v = 1 - std::pow(m_tension, -10 * t);
    return v >= 0.99999 ? 1 : v;
}

std::unique_ptr<Interpolator> createInterpolator(int kind, std::span<const double> params) {
    const auto param = [&](std::size_t index, double fallback) {
        return index < params.size() ? params[index] : fallback;
    };
    switch (kind) {
    case kPlainEaseIn:
        return std::make_unique<PlainEaseInInterpolator>();
    case kPlainEaseOut:
        return std::make_unique<PlainEaseOutInterpolator>();
    case kAccelerateDecelerate:
        return std::make_unique<AccelerateDecelerateInterpolator>();
    case kAccelerate:
        return std::make_unique<AccelerateInterpolator>(param(0, 1.0));
    case kAnticipate:
        return std::make_unique<AnticipateInterpolator>(param(0, 2.0));
    case kAnticipateOvershoot:
        return std::make_unique<AnticipateOvershootInterpolator>(param(0, 2.0), param(1, 1.5));
    case kBounce:
        return std::make_unique<BounceInterpolator>();
    case kCycle:
        return std::make_unique<CycleInterpolator>(param(0, 1));
    case kDecelerate:
        return std::make_unique<DecelerateInterpolator>(param(0, 1.0));
    case kLinear:
        return std::make_unique<LinearInterpolator>();
    case kOvershoot:
        return std::make_unique<OvershootInterpolator>(param(0, 2.0));
    case kBrezier:
        // The control points have no defaults. EaseMotion accepts the null and keeps its progress
        // empty.
        if (params.size() < 4) {
            return nullptr;
        }
        return std::make_unique<BrezierInterpolator>(params[0], params[1], params[2], params[3]);
    case kBounce1:
        return std::make_unique<BounceInterpolator1>();
    case kEaseOut:
        return std::make_unique<SoftEaseOutInterpolator>(param(0, 2));
    default:
        return nullptr;
    }
}

} // namespace legacy
