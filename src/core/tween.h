#pragma once

#include "core/props.h"

namespace core {

/// Scale factors: `1.2` for both axes, or `{1, 0}`.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(base::Number auto both) : Scale(both, both) {}
    constexpr Scale(base::Number auto across, base::Number auto down)
        : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

    bool operator==(const Scale&) const = default;
};

/// An animation from one value to another. An offset that is left out is 0, a scale 1 and a colour white.
///
///     card.addPropTranslate(kFlySlot, {.duration = 300ms, .to = seat - deck, .ease = Ease::SinOut});
///     glow.addPropScale(kPulseSlot, {.kind = kAnimLoop, .duration = 600ms, .to = 1.1, .pivot = kCenterDrawing});
template <class Value>
struct Tween {
    AnimKind kind = kAnimNormal;
    Millis duration{};
    Millis delay{};
    Value from{};
    Value to{};
    Pivot pivot{}; ///< of a scale or a turn
    Ease ease = Ease::Linear;
    std::optional<Ease> easeY{}; ///< where the y axis has a curve of its own
};

// The same animations told by a start and a change, each with defaults of its own.

struct TransparencyWithEasing {
    AnimKind kind = kAnimNormal;
    Millis duration{2000};
    Millis delay{};
    Ease ease = Ease::QuadInOut;
    double start = 0;
    double change = 1;
};

struct TranslateWithEasing {
    AnimKind kind = kAnimNormal;
    Millis duration{1000};
    Millis delay{};
    Ease ease = Ease::CircIn;
    std::optional<Ease> easeY{};
    Vec2 start{};
    Vec2 change{};
};

struct RotateWithEasing {
    AnimKind kind = kAnimNormal;
    Millis duration{400};
    Millis delay{};
    Ease ease = Ease::ExpOut;
    double start = 0;
    double change = 360;
    Pivot pivot = kCenterDrawing;
};

struct ScaleWithEasing {
    AnimKind kind = kAnimNormal;
    Millis duration{400};
    Millis delay{};
    Ease ease = Ease::ExpOut;
    std::optional<Ease> easeY{};
    double start = 0;
    double change = 1;
    Pivot pivot = kCenterDrawing;
};

// Offsets along a path.

struct JumpPath {
    AnimKind kind = kAnimNormal;
    Millis duration{};
    Millis delay{};
    Vec2 from{};
    Vec2 to{};
    int times = 2;
    double height = 100;
};

struct EllipsePath {
    AnimKind kind = kAnimNormal;
    Millis duration{};
    Millis delay{};
    Vec2 center{};
    Size axes{}; ///< half the width and half the height
    double startAngle = 0;
    double endAngle = 360;
};

struct CurvePath {
    AnimKind kind = kAnimNormal;
    Millis duration{};
    Millis delay{};
    Vec2 from{};
    Vec2 to{};
    Vec2 control{};
};

} // namespace core
