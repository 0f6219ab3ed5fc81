#include "ui/scroll_bar.h"

#include "ui/ui_config.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kFadeSlot = 0;
constexpr Insets kVerticalGrid{2, 2, 4, 4};
constexpr Insets kHorizontalGrid{4, 4, 2, 2};

} // namespace

ScrollBar::ScrollBar(Direction direction, double frameLength, double viewLength)
    : Image(defaults().scrollBar.image, {.grid9 = direction == kHorizontal ? kHorizontalGrid : kVerticalGrid}),
      m_direction(direction),
      m_frameLength(frameLength),
      m_viewLength(viewLength),
      m_invisibleTime(defaults().scrollBar.invisibleTime),
      m_smallestLength(defaults().scrollBar.smallestLength) {}

void ScrollBar::setFrameLength(double frameLength) {
    m_frameLength = frameLength;
    setScrollPos(m_scrollPos);
    setVisibleImmediately(false);
}

void ScrollBar::setViewLength(double viewLength) {
    m_viewLength = viewLength;
    setScrollPos(m_scrollPos);
    setVisibleImmediately(false);
}

void ScrollBar::setStartPos(double pos) {
    m_startPos = pos;
    setScrollPos(m_scrollPos);
}

void ScrollBar::setScrollPos(double scrollPos) {
    m_scrollPos = scrollPos;
    double start = -scrollPos / m_viewLength * m_frameLength;
    double length = m_frameLength * m_frameLength / m_viewLength;

    // Pulled beyond an end, the bar is squeezed against it.
    if (start < 0) {
        length = std::max(length + start, m_smallestLength);
        start = 0;
    } else if (start + length > m_frameLength) {
        length = std::max(m_frameLength - start, m_smallestLength);
        start = m_frameLength - length;
    }

    setPos(pointOn(m_direction, m_startPos + start, across(m_direction, getPos())));
    setSize(sizeOn(m_direction, length, across(m_direction, getSize())));
    setVisibleImmediately(true);
}

void ScrollBar::setVisible(bool visible) {
    if (visible || !isNeeded())
        setVisibleImmediately(visible);
    else
        addPropTransparency(kFadeSlot, {.duration = m_invisibleTime, .from = 1, .to = 0});
}

void ScrollBar::setVisibleImmediately(bool visible) {
    removeProp(kFadeSlot);
    Image::setVisible(visible && isNeeded());
}

} // namespace ui
