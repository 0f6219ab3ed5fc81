/*
 * Computes the samples of one coordinate of a motion. The path functions give samplePath() a
 * formula over progress from 0 to 1, and it picks the number of samples from the duration. Eased
 * values come ready from the easing module instead.
 */
#include "core/res_array.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr int kPathSamplesPerSecond = 60;

/// Samples `valueAt` from 0 to 1; a lone sample is the path's end.
template <class Path>
ResDoubleArray samplePath(base::Millis duration, Path valueAt) {
    // Rounds down: 500 ms gives 30 samples, 17 ms one, 16 ms none. A negative duration gives none
    // either.
    const auto count = std::max<std::int64_t>(0, duration * kPathSamplesPerSecond / 1s);
    std::vector<double> samples(static_cast<std::size_t>(count));
    // Dividing by count - 1 puts the last sample exactly on the end; a lone one would divide 0 by
    // 0.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = valueAt(count == 1 ? 1 : static_cast<double>(i) / static_cast<double>(count - 1));
    return ResDoubleArray(std::move(samples));
}

} // namespace

ResDoubleArray ResDoubleArrayEase(Ease ease, base::Millis duration, double start, double end) {
    // The easing takes the change, not the end: from 100 to 40 it is -60.
    return ResDoubleArray(easing::getEaseArray(ease, duration, start, end - start));
}

ResDoubleArray ResDoubleArrayCurve(base::Millis duration, double start, double end, double control) {
    return samplePath(duration,
                      [=](double u) { return std::lerp(std::lerp(start, control, u), std::lerp(control, end, u), u); });
}

ResDoubleArray ResDoubleArrayEllipseX(base::Millis duration, double center, double axis, double startAngle,
                                      double endAngle) {
    // A cosine is the sine 90 degrees further on.
    return ResDoubleArrayEllipseY(duration, center, axis, startAngle + 90, endAngle + 90);
}

ResDoubleArray ResDoubleArrayEllipseY(base::Millis duration, double center, double axis, double startAngle,
                                      double endAngle) {
    return samplePath(duration, [=](double u) {
        return center + axis * std::sin(std::lerp(startAngle, endAngle, u) * std::numbers::pi / 180);
    });
}

ResDoubleArray ResDoubleArrayJumpX(base::Millis duration, double start, double end, int times, double height) {
    return ResDoubleArrayJumpY(duration, start, end, times, height);
}

ResDoubleArray ResDoubleArrayJumpY(base::Millis duration, double start, double end, int times, double height) {
    return samplePath(duration, [=](double u) {
        // With two hops, u = 0.25 gives hop 0.5, the full height; u = 0.5 gives 0, back on the
        // straight way.
        const double hop = std::fmod(u * std::max(times, 0), 1);
        return std::lerp(start, end, u) - height * 4 * hop * (1 - hop);
    });
}

} // namespace core
