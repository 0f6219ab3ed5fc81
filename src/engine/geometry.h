#pragma once

#include "base/geometry.h"

namespace engine {

using base::Affine;
using base::Color;
using base::Insets;
using base::Rect;
using base::Size;
using base::Vec2;

struct PixelSize {
    int width = 0;
    int height = 0;

    Rect rect() const { return {0, 0, width, height}; }
    bool operator==(const PixelSize&) const = default;
};

/// One of the nine anchor points of a box.
enum class Align { Center, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

/// Where the anchor lies in a box of size 1: each coordinate is 0, 0.5 or 1.
Vec2 anchorOf(Align align);

/// The canvas that every screen is laid out on, in design units.
inline constexpr Size kDesignSize{1280, 720};

/// Pixels per design unit: the largest scale at which the whole canvas fits the screen.
float layoutScaleOf(PixelSize screen);

} // namespace engine
