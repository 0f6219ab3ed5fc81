/*
 * Hit-tests each finger step and sends it to the drawings hit by the press, one for touch and one
 * for drag, until a lift or cancel lets go of both.
 */
#include "core/touch_router.h"

#include "core/drawing_base.h"
#include "core/hit_test.h"
#include "core/touch_handlers.h"

namespace core {

void TouchRouter::route(FingerAction action, Vec2 point, Millis time) {
    if (action == kFingerDown && (m_touched || m_dragged))
        route(kFingerCancel, point, time);

    const Hit hit = hitTest(point);
    if (action == kFingerDown) {
        m_touched = hit.touched;
        m_dragged = hit.dragged;
    }
    const TouchEvent touch{action, point, m_touched.get(), hit.touched, time};
    const TouchEvent drag{action, point, m_dragged.get(), hit.dragged, time};
    // Cleared only after both events are built, so the last step still names its drawings.
    if (touch.ends())
        m_touched = m_dragged = nullptr;

    if (touch.first)
        touch.first->touchHandlers()->touchEventHandler(touch);
    if (drag.first && drag.first->alive())
        drag.first->touchHandlers()->onDrag(drag);
}

} // namespace core
