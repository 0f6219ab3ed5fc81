/*
 * Holds the geometry that needs the maths library: lengths, overlaps, and turning, bounding and
 * inverting affine maps.
 */
#include "base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace base {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Clamped at 0: spans 0 to 10 and 20 to 30 would otherwise give a width of 10 - 20 = -10.
    return {left, top, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(bottom(), other.bottom()) - top)};
}

Affine Affine::rotation(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const auto sine = static_cast<float>(std::sin(radians));
    const auto cosine = static_cast<float>(std::cos(radians));
    return {cosine, sine, -sine, cosine};
}

Rect Affine::bounds(const Rect& rect) const {
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {(*this)(rect.center()) - size.center(), size};
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Refuses zero, subnormal, infinite and NaN determinants, which cannot be divided by usefully.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Affine linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The right-hand map acts first, so the shift is undone before the turn or stretch.
    return linear * translation({-tx, -ty});
}

} // namespace base
