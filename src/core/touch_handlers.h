#pragma once

#include "core/touch.h"

namespace core {

/// The touch callbacks of one drawing, and what tells a double click from two taps.
class TouchHandlers {
public:
    explicit TouchHandlers(DrawingBase& drawing) : m_drawing(drawing) {}

    bool touchable() const { return onTouch || onDoubleClick; }
    bool draggable() const { return static_cast<bool>(onDrag); }

    void touchEventHandler(const TouchEvent& event);

    TouchCallback onTouch;
    TouchCallback onDrag;
    TouchCallback onDoubleClick;
    Callback<void(FocusAction)> onFocus;

private:
    void press(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void countLift(const TouchEvent& event);
    void onDoubleClickEnd();

    DrawingBase& m_drawing;
    Timer m_doubleClickAnim;
    int m_lifts = 0;
    bool m_touching = false;
    Vec2 m_downPoint;
    TouchEvent m_lastLift;
    Weak<DrawingBase> m_underLastLift;
};

} // namespace core
