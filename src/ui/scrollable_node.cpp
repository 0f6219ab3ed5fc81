#include "ui/scrollable_node.h"

#include "ui/scroll_bar.h"

namespace ui {
namespace {

constexpr int kScrollBarLevel = 1;

} // namespace

ScrollableNode::ScrollableNode(Direction direction, float scrollBarWidth)
    : m_direction(direction), m_scrollBarWidth(scrollBarWidth) {
    setClipToBounds(true);
}

void ScrollableNode::setDirection(Direction direction) {
    if (std::exchange(m_direction, direction) != direction)
        recreate();
}

void ScrollableNode::setScrollBarWidth(float width) {
    m_scrollBarWidth = width;
    if (!needScrollBar())
        m_scrollBar.reset();
    else if (m_scrollBar)
        updateScrollBarPosAndSize();
}

void ScrollableNode::setOnMarginRebounding(Callback<void(ScrollerStatus, Align)> callback) {
    m_onMarginRebounding = std::move(callback);
}

ScrollBar* ScrollableNode::getScrollBar() const {
    return static_cast<ScrollBar*>(m_scrollBar.get());
}

void ScrollableNode::update() {
    if (!alive())
        return;
    updateScroller();
    updateScrollBar();
}

void ScrollableNode::recreate() {
    m_scroller.reset();
    m_scrollBar.reset();
    update();
}

void ScrollableNode::stop() {
    if (m_scroller)
        m_scroller->stop();
}

void ScrollableNode::gotoTop() {
    if (m_scroller)
        m_scroller->scrollToTop();
}

void ScrollableNode::gotoBottom() {
    if (m_scroller)
        m_scroller->scrollToBottom();
}

void ScrollableNode::setVisible(bool visible) {
    stop();
    Node::setVisible(visible);
    if (ScrollBar* bar = getScrollBar())
        bar->setVisibleImmediately(false);
}

void ScrollableNode::forwardToScroller(const TouchEvent& touch) {
    if (m_scroller)
        m_scroller->onEventTouch(touch);
}

bool ScrollableNode::overflows() const {
    return getFrameLength() > 0 && getUnitLength() > 0 && getViewLength() > getFrameLength();
}

void ScrollableNode::updateScroller() {
    if (!m_scrollAlways && !(needScroller() && overflows())) {
        m_scroller.reset();
        moveContent(0);
    } else if (m_scroller) {
        m_scroller->setFrameLength(getFrameLength());
        m_scroller->setViewLength(getViewLength());
        m_scroller->setUnitLength(getUnitLength());
        m_scroller->stopMarginRebounding();
    } else {
        m_scroller = own<Scroller>(m_direction, getFrameLength(), getViewLength(), getUnitLength());
        m_scroller->setScrollCallback({*this, [this](const ScrollReport& report) { onScroll(report); }});
        moveContent(0);
    }
}

void ScrollableNode::updateScrollBar() {
    if (!needScrollBar() || !overflows())
        return m_scrollBar.reset();

    const double startPos = along(m_direction, getFrameOffset());
    if (ScrollBar* bar = getScrollBar()) {
        bar->setFrameLength(getFrameLength());
        bar->setViewLength(getViewLength());
        bar->setStartPos(startPos);
        return;
    }

    auto& bar = addPart<ScrollBar>(m_direction, getFrameLength(), getViewLength());
    m_scrollBar = core::Scoped<DrawingBase>(bar);
    bar.setStartPos(startPos);
    updateScrollBarPosAndSize();
    bar.setLevel(kScrollBarLevel);
    bar.setVisibleImmediately(false);
}

void ScrollableNode::updateScrollBarPosAndSize() {
    m_scrollBar->setAlign(m_direction == kVertical ? kAlignTopRight : kAlignBottomLeft);
    m_scrollBar->setSize(sizeOn(m_direction, along(m_direction, m_scrollBar->getSize()), m_scrollBarWidth));
}

void ScrollableNode::onScroll(const ScrollReport& report) {
    if (ScrollBar* bar = getScrollBar()) {
        bar->setScrollPos(report.offset);
        if (report.status == kScrollerStatusStop)
            bar->setVisible(false);
    }
    moveContent(report.offset);
    reportMarginRebound(report);
}

void ScrollableNode::reportMarginRebound(const ScrollReport& report) {
    const bool wasRebounding = std::exchange(m_wasMarginRebounding, report.isMarginRebounding);
    if (!report.isMarginRebounding)
        return;

    // The last report of a rebound to the start has offset 0, but it arrives there from above.
    const bool atStart = report.offset - report.diff > 0;
    const Align vertical = atStart ? kAlignTop : kAlignBottom;
    const Align horizontal = atStart ? kAlignLeft : kAlignRight;
    const Align end = m_direction == kVertical ? vertical : horizontal;

    if (report.status == kScrollerStatusStop)
        m_onMarginRebounding(kScrollerStatusStop, end);
    else if (report.status == kScrollerStatusMoving && !wasRebounding)
        m_onMarginRebounding(kScrollerStatusStart, end);
}

ScrollableContainer::ScrollableContainer(float scrollBarWidth)
    : ScrollableNode(kVertical, scrollBarWidth), m_mainNode(addPart<Node>()) {
    swallowTouches();
    setEventDrag({*this, [this](const TouchEvent& touch) { forwardToScroller(touch); }});
}

void ScrollableContainer::onResized() {
    m_mainNode.setSize(getSize());
    ScrollableNode::onResized();
}

} // namespace ui
