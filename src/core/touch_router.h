#pragma once

#include "core/touch.h"

namespace core {

/// Follows the finger, and hands its steps to the drawings that it went down on.
class TouchRouter {
public:
    void route(FingerAction action, Vec2 point, Millis time);

private:
    Weak<DrawingBase> m_touched;
    Weak<DrawingBase> m_dragged;
};

} // namespace core
