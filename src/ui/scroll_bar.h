#pragma once

#include "ui/image.h"

namespace ui {

/// The thin mark at the edge of a scrolling widget: as long as the visible share, and faded out at rest.
class ScrollBar : public Image {
public:
    ScrollBar(Direction direction, double frameLength, double viewLength);

    void setInvisibleTime(core::Millis time) { m_invisibleTime = time; }
    void setSmallestLength(double length) { m_smallestLength = length; }

    // These redraw the bar and hide it.
    void setFrameLength(double frameLength);
    void setViewLength(double viewLength);

    // These redraw the bar and show it.
    void setStartPos(double pos);
    void setScrollPos(double scrollPos);

    /// Shows at once, or fades out.
    void setVisible(bool visible) override;
    void setVisibleImmediately(bool visible);

private:
    bool isNeeded() const { return m_frameLength < m_viewLength; }

    Direction m_direction;
    double m_frameLength;
    double m_viewLength;
    double m_scrollPos = 0;
    double m_startPos = 0;
    core::Millis m_invisibleTime;
    double m_smallestLength;
};

} // namespace ui
