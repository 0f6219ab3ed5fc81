#pragma once

#include <optional>
#include <type_traits>

namespace base {

/// Geometry is made of any kind of number, so that `{seat * 80, 0.5}` needs no casts.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// A point or an offset; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto down) : x(static_cast<float>(right)), y(static_cast<float>(down)) {}

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto down)
        : width(static_cast<float>(across)), height(static_cast<float>(down)) {}

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto left, Number auto top, Number auto across, Number auto down)
        : Rect(Vec2(left, top), Size(across, down)) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool empty() const { return size().empty(); }

    /// The left and top edges are inside, the right and bottom ones outside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// What both rectangles cover: empty when they do not meet.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }
    static constexpr Affine scaling(Vec2 factors) { return {.a = factors.x, .d = factors.y}; }

    /// Positive is clockwise on the screen.
    static Affine rotation(float degrees);

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = (*this)({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The same turn or stretch, leaving `pivot` in place.
    constexpr Affine about(Vec2 pivot) const { return translation(pivot) * *this * translation(-pivot); }

    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;

    /// None when the plane is squashed into a line.
    std::optional<Affine> inverse() const;

    bool operator==(const Affine&) const = default;
};

/// A tint or a text colour, 0 to 255 a channel.
struct Color {
    int r = 255;
    int g = 255;
    int b = 255;

    /// `Color::hex(0xffd76a)`
    static constexpr Color hex(int rgb) { return {rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff}; }

    bool operator==(const Color&) const = default;
};

} // namespace base
