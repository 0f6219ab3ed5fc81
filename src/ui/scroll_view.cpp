#include "ui/scroll_view.h"

#include "ui/ui_config.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kGlideSlot = 1001;
constexpr core::Millis kGlideTime = 100ms;
constexpr float kGapStep = 15;
constexpr core::Millis kGapStepTime = 50ms;

/// Where a descendant lies by its layout, so that a popup's opening animation does not spoil the measure.
Vec2 cornerWithin(const DrawingBase& drawing, const DrawingBase& ancestor) {
    Vec2 corner;
    for (const DrawingBase* node = &drawing; node && node != &ancestor; node = node->getParent())
        corner += node->getUnalignPos();
    return corner;
}

} // namespace

/// Moves the rows below a removed one up, step by step.
class ScrollView::GapCloser : public core::Object {
public:
    GapCloser(ScrollView& view, std::vector<core::Weak<DrawingBase>> rows, float gap)
        : m_view(view),
          m_rows(std::move(rows)),
          m_gap(gap),
          m_left(gap),
          m_ticker(every(kGapStepTime, [this] { step(); })) {}

private:
    void step() {
        const float distance = std::min(kGapStep, m_left);
        for (const auto& row : m_rows) {
            if (row)
                row->setY(row->getPos().y - distance);
        }
        m_left -= distance;
        if (m_left <= 0) {
            m_view.setViewLength(std::max(m_view.getViewLength() - m_gap, 0.0));
            destroy();
        }
    }

    ScrollView& m_view;
    std::vector<core::Weak<DrawingBase>> m_rows;
    float m_gap;
    float m_left;
    core::Timer m_ticker;
};

ScrollView::ScrollView(Rect frame, bool autoPositionChildren)
    : ScrollableContainer(defaults().scrollViewBarWidth), m_autoPositionChildren(autoPositionChildren) {
    setPos(frame.origin());
    setSize(frame.size());
}

void ScrollView::setViewLength(double length) {
    setExtent(length);
    update();
}

void ScrollView::setExtent(double length) {
    m_extent = sizeOn(getDirection(), length, across(getDirection(), m_extent));
}

void ScrollView::attachChild(DrawingBase& child) {
    content().addChild(child);
    if (m_autoPositionChildren) {
        child.setAlign(kAlignTopLeft);
        stack(child);
    } else {
        const double farEdge = along(getDirection(), child.getUnalignPos()) + along(getDirection(), child.getSize());
        setExtent(std::max(getViewLength(), farEdge));
    }
    update();
}

void ScrollView::stack(DrawingBase& child) {
    child.setPos(m_extent.width, m_extent.height);
    setExtent(getViewLength() + along(getDirection(), child.getSize()));
}

void ScrollView::removeChild(DrawingBase& child, float deltaH) {
    std::vector<core::Weak<DrawingBase>> below;
    for (DrawingBase* row : getChildren()) {
        if (row->getPos().y > child.getPos().y)
            below.emplace_back(row);
    }
    removeChild(child);

    if (below.empty())
        setViewLength(getViewLength() - deltaH);
    else
        own<GapCloser>(*this, std::move(below), deltaH);
}

void ScrollView::removeAllChildren() {
    m_extent = {};
    content().removeProp(kGlideSlot);
    content().removeAllChildren();
    update();
}

void ScrollView::reposition() {
    m_extent = {};
    for (DrawingBase* child : getChildren()) {
        if (child->getVisible())
            stack(*child);
    }
    update();
}

void ScrollView::scrollWithDistance(double offset) {
    if (Scroller* scroller = getScroller())
        scroller->setOffset(offset);
}

void ScrollView::scrollItemToView(const DrawingBase& item) {
    const Direction axis = getDirection();
    const double nearEdge = along(axis, cornerWithin(item, *this));
    const double beyond = nearEdge + along(axis, item.getSize()) - getFrameLength();
    if (beyond <= 0)
        return;

    // An item longer than the frame shows its start.
    const double distance = -std::min(beyond, nearEdge);
    const auto arrive = [this, distance] {
        content().removeProp(kGlideSlot);
        jumpTo(along(getDirection(), content().getPos()) + distance);
    };
    content()
        .addPropTranslate(kGlideSlot, {.duration = kGlideTime, .to = pointOn(axis, distance, 0)})
        .setEvent({*this, arrive});
}

void ScrollView::resetPosition() {
    jumpTo(0);
}

void ScrollView::jumpTo(double offset) {
    moveContent(offset);
    scrollWithDistance(offset);
}

void ScrollViewEx::onScroll(const ScrollReport& report) {
    ScrollView::onScroll(report);
    const bool beyondEnd = report.offset < getFrameLength() - getViewLength();
    if (!std::exchange(m_isReachBottom, beyondEnd) && beyondEnd)
        m_onReachBottom();
    m_onScrolled(report.offset);
}

} // namespace ui
