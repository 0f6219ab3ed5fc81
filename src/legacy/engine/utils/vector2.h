#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace legacy {

/// A plane vector.
struct Vector2 {
    double x = 0;
    double y = 0;

    double length() const;
    double lengthSq() const { return x * x + y * y; }
    /// In place; a zero vector stays as it is.
    void normalize();
    double dot(const Vector2& other) const { return x * other.x + y * other.y; }
    /// A new vector turned by `radians`.
    Vector2 rotate(double radians) const;
};

/// A stub module of one text and a lookup that finds nothing: it sees no string table.
namespace module_test {

inline constexpr std::string_view kGlobalTip = "zqzqcsccq";

std::optional<std::string> get(std::string_view key);

} // namespace module_test
} // namespace legacy
