#pragma once

#include "core/object.h"

namespace core {
class DrawingBase;
}

namespace slave {

/// The user's part in the exchange in the middle of the table, and the seconds that the king and the queen have to
/// choose, ticking down to nothing on a clock whose hand goes round once a second; the panel swells in with a flash,
/// glints while it stands and stays until the exchange is made.
class TributePanel : public core::Object {
public:
    explicit TributePanel(core::DrawingBase& panel) : m_panel(panel) {}

    /// 2 king, 1 queen, -1 people, -2 slave; without seconds left, or with no part, there is no panel.
    void show(int tribute, int seconds);
    void hide();

    int secondsLeft() const { return m_left; }

private:
    void showSeconds();

    core::DrawingBase& m_panel;
    core::Timer m_clock;
    int m_left = 0;
};

} // namespace slave
