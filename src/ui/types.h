#pragma once

#include "core/touch.h"

namespace core {
class DrawingBase;
}

namespace ui {

// Widgets are drawings, and speak of anchors, sizes and touches in the kernel's words.
using namespace core;

enum class Direction { kHorizontal, kVertical };
using enum Direction;

enum class ScrollerStatus { kScrollerStatusStart, kScrollerStatusMoving, kScrollerStatusStop };
using enum ScrollerStatus;

// A point or a size as seen from a scrolling axis.

constexpr double along(Direction axis, Vec2 point) {
    return axis == kVertical ? point.y : point.x;
}

constexpr double across(Direction axis, Vec2 point) {
    return axis == kVertical ? point.x : point.y;
}

constexpr double along(Direction axis, Size size) {
    return axis == kVertical ? size.height : size.width;
}

constexpr double across(Direction axis, Size size) {
    return axis == kVertical ? size.width : size.height;
}

constexpr Vec2 pointOn(Direction axis, double along, double across) {
    return axis == kVertical ? Vec2(across, along) : Vec2(along, across);
}

constexpr Size sizeOn(Direction axis, double along, double across) {
    return axis == kVertical ? Size(across, along) : Size(along, across);
}

} // namespace ui
