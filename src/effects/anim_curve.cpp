/*
 * Computes flight paths as lists of points: one function fits y = ax² + bx + c through three
 * points and samples it, the other interpolates a line. Neither keeps state between calls.
 */
#include "effects/anim_curve.h"

namespace effects::AnimCurve {

std::vector<core::Vec2> createParabolaCurve(core::Vec2 p1, core::Vec2 p3, float h, int num) {
    // The middle point takes half of the end's height, not the mean of both ends: the arc leans with the target.
    const double x1 = p1.x, y1 = p1.y, x3 = p3.x, y3 = p3.y;
    // From y 100 to y 300 with `h` 220, the middle lies at 370, not at 420.
    const double x2 = (x1 + x3) / 2, y2 = y3 / 2 + h;
    const double denominator = (x1 - x2) * (x1 - x3) * (x2 - x3);
    double a = 0, b = 0, c = y1;
    // Zero when both ends share an x, where no such parabola exists: y then stays at `p1.y` until
    // the last point takes `p3.y`.
    if (denominator != 0) {
        a = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / denominator;
        b = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / denominator;
        c = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / denominator;
    }
    std::vector<core::Vec2> points;
    const double step = (x3 - x1) / num;
    for (int i = 0; i <= num; ++i) {
        const double x = i == num ? x3 : x1 + i * step;
        // The ends are taken as given, so that rounding in the fit can't move them.
        const double y = i == 0 ? y1 : i == num ? y3 : a * x * x + b * x + c;
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

std::vector<core::Vec2> createLineCurve(core::Vec2 p1, core::Vec2 p2, int num) {
    std::vector<core::Vec2> points;
    const float n = static_cast<float>(num);
    for (int i = 0; i < num; ++i) {
        const float share = static_cast<float>(i) / n;
        if (p2.x - p1.x <= 50) {
            points.push_back({p1.x, p1.y + share * (p2.y - p1.y)});
        } else {
            // The ends are over 50 apart here, so the division below can't meet zero.
            const float x = p1.x + share * (p2.x - p1.x);
            points.push_back({x, p1.y + (x - p1.x) * (p2.y - p1.y) / (p2.x - p1.x)});
        }
    }
    return points;
}

} // namespace effects::AnimCurve
