#pragma once

#include "core/geometry.h"

namespace core {

class DrawingBase;

/// Who would get a finger that went down at a point.
struct Hit {
    DrawingBase* touched = nullptr;

    /// The topmost draggable drawing, unless the touched one covers it without being a part of it.
    DrawingBase* dragged = nullptr;
};

/// Looks at the scene as it is drawn at this moment. The point is on the screen, in design units.
Hit hitTest(Vec2 point);

/// The part of the drawing's screen rectangle that clips and the screen's edges leave; empty when it is not shown.
Rect visibleRect(const DrawingBase& drawing);

} // namespace core
