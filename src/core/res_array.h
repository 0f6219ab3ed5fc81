#pragma once

#include "core/easing.h"
#include "core/res_base.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace core {

/// A list of numbers, such as the samples that an AnimIndex runs through.
template <class Number>
class ResArray : public ResBase {
public:
    explicit ResArray(std::vector<Number> nums = {}) : m_nums(std::move(nums)) {}

    const std::vector<Number>& getData() const { return m_nums; }
    void setData(std::vector<Number> nums) { m_nums = std::move(nums); }
    int getLength() const { return static_cast<int>(m_nums.size()); }

private:
    std::vector<Number> m_nums;
};

using ResDoubleArray = ResArray<double>;
using ResIntArray = ResArray<int>;
using ResUShortArray = ResArray<std::uint16_t>;

/// An easing curve from `start` to `end`: a sample every 16 ms and one at the end.
ResDoubleArray ResDoubleArrayEase(Ease ease, base::Millis duration, double start, double end);

// One coordinate of a path, at sixty samples a second: under 17 ms there is none.

/// A quadratic Bézier curve.
ResDoubleArray ResDoubleArrayCurve(base::Millis duration, double start, double end, double control);

/// Angles are degrees, clockwise on the screen from the positive x axis.
ResDoubleArray ResDoubleArrayEllipseX(base::Millis duration, double center, double axis, double startAngle,
                                      double endAngle);
ResDoubleArray ResDoubleArrayEllipseY(base::Millis duration, double center, double axis, double startAngle,
                                      double endAngle);

/// `times` parabolic hops, each `height` toward the left (x) or the top (y) of the straight way.
ResDoubleArray ResDoubleArrayJumpX(base::Millis duration, double start, double end, int times, double height);
ResDoubleArray ResDoubleArrayJumpY(base::Millis duration, double start, double end, int times, double height);

} // namespace core
