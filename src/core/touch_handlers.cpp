/*
 * Tells a double click from single taps for one drawing. Without a double click callback each
 * event goes straight to onTouch. With one, press() opens a 500 ms window, follow() holds back
 * later steps while it is open, and the second lift closes it. If the window runs out first,
 * onDoubleClickEnd() delivers the lift that was held back.
 */
#include "core/touch_handlers.h"

#include "core/display.h"
#include "core/drawing_base.h"

#include <cmath>

namespace core {

namespace {

constexpr Millis kDoubleClickWindow = 500ms;
constexpr float kDoubleClickSlackPixels = 10;

} // namespace

void TouchHandlers::touchEventHandler(const TouchEvent& event) {
    if (!onDoubleClick)
        onTouch(event);
    else if (event.action == kFingerDown)
        press(event);
    else if (m_touching)
        follow(event);
}

void TouchHandlers::press(const TouchEvent& event) {
    m_touching = true;
    m_downPoint = event.point;
    if (!m_doubleClickAnim) {
        m_doubleClickAnim = m_drawing.after(kDoubleClickWindow, [this] { onDoubleClickEnd(); });
        m_lifts = 0;
    }
    onTouch(event);
}

void TouchHandlers::follow(const TouchEvent& event) {
    const Vec2 travel = (event.point - m_downPoint) * display().layoutScale;
    // Either axis alone can end the window: at a layoutScale of 2, a travel of 6 design units is
    // 12 pixels, and the touch goes on as an ordinary one.
    if (std::abs(travel.x) > kDoubleClickSlackPixels || std::abs(travel.y) > kDoubleClickSlackPixels)
        m_doubleClickAnim.reset();
    m_touching = !event.ends();
    if (!m_doubleClickAnim)
        onTouch(event);
    else if (event.ends())
        countLift(event);
}

void TouchHandlers::countLift(const TouchEvent& event) {
    m_lastLift = event;
    // The drawing may be gone when the window ends, so it is also held weakly and put back into
    // the event from there.
    m_underLastLift = event.current;
    if (++m_lifts == 1)
        return;
    m_doubleClickAnim.reset();
    TouchEvent inPixels = event;
    inPixels.point = event.point * display().layoutScale;
    if (event.inside())
        onDoubleClick(inPixels);
}

void TouchHandlers::onDoubleClickEnd() {
    if (m_lifts == 0)
        return;
    // The lift keeps its action: a cancelled touch must not come back as a tap.
    TouchEvent lift = m_lastLift;
    lift.current = m_underLastLift.get();
    onTouch(lift);
}

} // namespace core
