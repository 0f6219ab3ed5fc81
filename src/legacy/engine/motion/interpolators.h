#pragma once

#include <memory>
#include <span>

namespace legacy {

/// The interpolator kinds, as numbered by the prop throws.
enum InterpolatorKind {
    kPlainEaseIn = 1,
    kPlainEaseOut = 2,
    kAccelerateDecelerate = 3,
    kAccelerate = 4,
    kAnticipate = 5,
    kAnticipateOvershoot = 6,
    kBounce = 7,
    kCycle = 8,
    kDecelerate = 9,
    kLinear = 10,
    kOvershoot = 11,
    kBrezier = 12,
    kBounce1 = 13,
    kEaseOut = 14,
};

/// Maps a normalised time (0 at the start, 1 at the end) to a progress. Times outside [0, 1] take the same formula;
/// nothing is clamped. An interpolator holds only its parameters, so one serves any number of evaluations.
class Interpolator {
public:
    virtual ~Interpolator() = default;
    virtual double getInterpolation(double t) const { return t; }
};

class PlainEaseInInterpolator : public Interpolator {
public:
    double getInterpolation(double t) const override;
};

class PlainEaseOutInterpolator : public Interpolator {
public:
    double getInterpolation(double t) const override;
};

class AccelerateDecelerateInterpolator : public Interpolator {
public:
    double getInterpolation(double t) const override;
};

class AccelerateInterpolator : public Interpolator {
public:
    explicit AccelerateInterpolator(double factor = 1.0) : m_factor(factor), m_doubleFactor(2 * factor) {}
    double getInterpolation(double t) const override;

private:
    double m_factor;
    double m_doubleFactor;
};

class AnticipateInterpolator : public Interpolator {
public:
    explicit AnticipateInterpolator(double tension = 2.0) : m_tension(tension) {}
    double getInterpolation(double t) const override;

private:
    double m_tension;
};

class AnticipateOvershootInterpolator : public Interpolator {
public:
    explicit AnticipateOvershootInterpolator(double tension = 2.0, double extraTension = 1.5)
        : m_tension(tension * extraTension) {}
    double getInterpolation(double t) const override;

private:
    double m_tension;
};

class BounceInterpolator : public Interpolator {
public:
    double getInterpolation(double t) const override;
};

class CycleInterpolator : public Interpolator {
public:
    explicit CycleInterpolator(double cycles = 1) : m_cycles(cycles) {}
    double getInterpolation(double t) const override;

private:
    double m_cycles;
};

class DecelerateInterpolator : public Interpolator {
public:
    explicit DecelerateInterpolator(double factor = 1.0) : m_factor(factor) {}
    double getInterpolation(double t) const override;

private:
    double m_factor;
};

class LinearInterpolator : public Interpolator {};

class OvershootInterpolator : public Interpolator {
public:
    explicit OvershootInterpolator(double tension = 2.0) : m_tension(tension) {}
    double getInterpolation(double t) const override;

private:
    double m_tension;
};

/// A cubic Bezier from (0, 0) to (1, 1). The y polynomial is taken at the x polynomial's value at t; x is not
/// inverted.
class BrezierInterpolator : public Interpolator {
public:
    BrezierInterpolator(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    double getInterpolation(double t) const override;

private:
    double m_x1;
    double m_y1;
    double m_x2;
    double m_y2;
};

class BounceInterpolator1 : public Interpolator {
public:
    double getInterpolation(double t) const override;
};

class SoftEaseOutInterpolator : public Interpolator {
public:
    explicit SoftEaseOutInterpolator(double tension = 2) : m_tension(tension) {}
    double getInterpolation(double t) const override;

private:
    double m_tension;
};

/// Builds an interpolator of a kind, its parameters in the order of its constructor; missing ones take their
/// defaults and extra ones are ignored. Null for a number that is no kind, and for a Bezier without its four values.
std::unique_ptr<Interpolator> createInterpolator(int kind, std::span<const double> params = {});

} // namespace legacy
