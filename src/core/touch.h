#pragma once

#include "core/callback.h"
#include "core/constants.h"
#include "core/geometry.h"

namespace core {

class DrawingBase;

/// One step of a finger. The drawing that it went down on gets every step until it lifts.
struct TouchEvent {
    FingerAction action = kFingerDown;
    Vec2 point; ///< on the screen, in design units

    /// The drawing that the finger went down on, and the one under it now, if any. For a drag these are draggable
    /// drawings, otherwise touchable ones.
    DrawingBase* first = nullptr;
    DrawingBase* current = nullptr;

    Millis time{};

    /// Whether the finger is over the drawing that it went down on.
    bool inside() const { return first == current; }

    /// The finger lifted where it began.
    bool isTap() const { return action == kFingerUp && inside(); }

    bool ends() const { return action == kFingerUp || action == kFingerCancel; }
};

using TouchCallback = Callback<void(const TouchEvent&)>;

} // namespace core
