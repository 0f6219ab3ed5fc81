#include "ui/tab_view.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

/// How far beyond an end the pages must be pulled to arrive there.
constexpr double kArrivePull = 100;

} // namespace

TabView::TabView(Rect frame) : ScrollableContainer(0) {
    setPos(frame.origin());
    setSize(frame.size());
}

int TabView::addTab(core::Owned<DrawingBase> page) {
    addChild(std::move(page));
    return getTabCount();
}

void TabView::attachChild(DrawingBase& child) {
    child.setPos(pointOn(getDirection(), getViewLength(), 0));
    content().addChild(child);
    update();
}

core::Owned<DrawingBase> TabView::removeTab(DrawingBase& page) {
    if (!getTabIndex(page))
        return nullptr;
    auto removed = page.detach();
    placePages();
    update();
    return removed;
}

core::Owned<DrawingBase> TabView::removeTabByName(std::string_view name) {
    DrawingBase* page = getTabByName(name);
    return page ? removeTab(*page) : nullptr;
}

void TabView::removeAllChildren() {
    content().removeAllChildren();
    update();
}

DrawingBase* TabView::getTab(int index) const {
    return index >= 1 && index <= getTabCount() ? getChildren()[static_cast<std::size_t>(index - 1)] : nullptr;
}

std::optional<int> TabView::getTabIndex(const DrawingBase& page) const {
    const auto pages = getChildren();
    const auto found = std::find(pages.begin(), pages.end(), &page);
    return found != pages.end() ? std::optional(static_cast<int>(found - pages.begin()) + 1) : std::nullopt;
}

std::optional<int> TabView::getTabIndexByName(std::string_view name) const {
    const DrawingBase* page = getTabByName(name);
    return page ? getTabIndex(*page) : std::nullopt;
}

void TabView::setTabChangedCallback(Callback<void(int, int)> callback) {
    m_tabChangedCallback = std::move(callback);
}

void TabView::setDirection(Direction direction) {
    if (direction == getDirection())
        return;
    ScrollableContainer::setDirection(direction);
    placePages();
}

void TabView::placePages() {
    int before = 0;
    for (DrawingBase* page : getChildren())
        page->setPos(pointOn(getDirection(), before++ * getFrameLength(), 0));
}

int TabView::pageAt(double offset) const {
    return getFrameLength() > 0 ? static_cast<int>(std::floor(-offset / getFrameLength())) + 1 : 1;
}

void TabView::onScroll(const ScrollReport& report) {
    ScrollableContainer::onScroll(report);
    if (report.status == kScrollerStatusStop) {
        const int previous = std::exchange(m_curIndex, pageAt(report.offset));
        m_tabChangedCallback(m_curIndex, previous);
    }
}

TabViewEx::TabViewEx(Rect frame) : TabView(frame) {
    setEventDrag({*this, [this](const TouchEvent& touch) {
                      forwardToScroller(touch);
                      if (touch.action == kFingerDown)
                          m_heldOffset.reset();
                  }});
}

void TabViewEx::scrollToTabIndex(int index) {
    if (!getTab(index))
        return;
    const double offset = getFrameLength() * (1 - index);
    moveContent(offset);
    if (Scroller* scroller = getScroller())
        scroller->setOffset(offset);
}

void TabViewEx::onScroll(const ScrollReport& report) {
    const int previous = getCurIndex();
    const auto held = m_heldOffset;
    if (report.diff == 0)
        m_heldOffset = report.offset;

    TabView::onScroll(report);
    if (report.status == kScrollerStatusStop && pageAt(report.offset) == previous && held && alive())
        reportArrival(previous, *held - report.offset);
}

void TabViewEx::reportArrival(int page, double pull) {
    if (page >= getTabCount() && pull < -kArrivePull)
        m_arriveEndCallback();
    else if (page <= 1 && pull > kArrivePull)
        m_arriveStartCallback();
}

} // namespace ui
