/*
 * Does plane vector arithmetic in doubles and defines a lookup that answers every key with
 * nullopt.
 */
#include "legacy/engine/utils/vector2.h"

#include <cmath>

namespace legacy {

double Vector2::length() const {
    return std::sqrt(lengthSq());
}

void Vector2::normalize() {
    // Taken once, before x changes: (3, 4) has length 5 and becomes (0.6, 0.8).
    const double size = length();
    if (size > 0) {
        x /= size;
        y /= size;
    }
}

Vector2 Vector2::rotate(double radians) const {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {x * cos - y * sin, x * sin + y * cos};
}

namespace module_test {

std::optional<std::string> get(std::string_view /*key*/) {
    return std::nullopt;
}

} // namespace module_test
} // namespace legacy
