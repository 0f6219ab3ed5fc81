#pragma once

#include "engine/geometry.h"

#include <optional>

namespace engine {

/// Factors from 0 to 1 that a picture's channels are multiplied by. A child inherits with `parent * child`.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Tint of(Color color, float opacity = 1) {
        const auto factor = [](int channel) { return static_cast<float>(channel) / 255; };
        return {factor(color.r), factor(color.g), factor(color.b), opacity};
    }

    constexpr Tint operator*(const Tint& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Tint&) const = default;
};

enum class Filter { Nearest, Linear };

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
    SrcAlphaSaturate, ///< a source factor only
};

/// The factors apply to alpha as to colour, except that the ordinary pair leaves the screen opaque.
struct Blend {
    BlendFactor source = BlendFactor::SrcAlpha;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

enum class Program {
    Image,
    Gray, ///< "image2d_gray"
    Blur, ///< "image2d_blur"; takes no tint
};

struct Blur {
    float radius = 0; ///< in units of `resolution`
    float sampleNum = 0;
    Size resolution; ///< the size of the blurred drawing

    bool operator==(const Blur&) const = default;
};

/// How something is drawn, apart from what and where.
struct Look {
    Program program = Program::Image;
    Blur blur; ///< read by `Program::Blur`
    Blend blend;
    Filter filter = Filter::Linear;

    bool operator==(const Look&) const = default;
};

struct Paint {
    Affine transform; ///< from the units of the sprite or mesh to screen pixels
    Tint tint;
    Look look;
};

/// A picture, or a part of one, stretched over a rectangle.
struct Sprite {
    Rect target;
    std::optional<Rect> source;  ///< an atlas frame, in the picture's units; the whole picture when absent
    std::optional<Insets> grid9; ///< in the units of both; borders too thick for the target shrink to fit
    bool mirrorX = false;
    bool mirrorY = false;
};

enum class Primitive { Points = 1, LineStrip, LineLoop, Lines, TriangleStrip, TriangleFan, Triangles };

} // namespace engine
