#pragma once

#include "core/geometry.h"
#include "engine/geometry.h"

#include <string>

namespace core {

/// The screen's measures, fixed for the run. The whole design canvas is always visible; a screen of another shape has
/// extra width or height.
struct Display {
    static constexpr Color WHITE{255, 255, 255};
    static constexpr Color BLACK{0, 0, 0};
    static constexpr Color RED{255, 0, 0};
    static constexpr Color GREEN{0, 255, 0};
    static constexpr Color BLUE{0, 0, 255};

    explicit Display(engine::PixelSize screen);

    Size size() const { return {width, height}; }
    Vec2 center() const { return {cx, cy}; }

    std::string resolution; ///< "1280x720"
    engine::PixelSize sizeInPixels;
    engine::PixelSize winSize;
    float layoutScale; ///< pixels to a design unit

    // Design units.
    float width, height;
    float cx = width / 2, cy = height / 2;
    float left = 0, top = 0, right = width, bottom = height;

    // The edges, measured from the centre.
    float c_left = -cx, c_right = cx, c_top = -cy, c_bottom = cy;
};

const Display& display();

} // namespace core
