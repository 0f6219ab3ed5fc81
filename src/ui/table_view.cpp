/*
 * Lays out a scrolling list or grid of equally sized items and holds views only for the lines in
 * its frame. An adapter makes the views and takes them back, m_views maps item indices to them,
 * and m_window holds and clips them. The scroll offset is 0 at the start and falls as the list
 * moves on; moveContent() turns it into a range of lines, swaps views to match and places them.
 * The first item's size drives all this arithmetic, so new data or a new direction measures again
 * first.
 */
#include "ui/table_view.h"

#include "ui/ui_config.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Rounds down where a bare cast would round towards zero: -0.5 becomes -1, so itemAt() can tell a
// point just before the first column from one inside it.
int floorOf(double value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

TableView::TableView(Rect frame, TableOptions options) : TableView(frame, options, {}) {}

// A value in `own` wins over the one for all tables, even when it is 0; only an absent one falls
// back.
TableView::TableView(Rect frame, TableOptions options, const TableDefaults& own)
    : ScrollableNode(kVertical, own.scrollBarWidth.value_or(defaults().tableScrollBarWidth)),
      m_options(options),
      m_maxClickOffset(own.maxClickOffset.value_or(defaults().tableMaxClickOffset)),
      m_window(addPart<Node>()) {
    m_window.setClipToBounds(true);
    setPos(frame.origin());
    setSize(frame.size());
    swallowTouches();
    setEventDrag({*this, [this](const TouchEvent& touch) { onEventDrag(touch); }});
}

void TableView::dtor() {
    setAdapter(nullptr);
    ScrollableNode::dtor();
}

// The order matters: the views go back to the adapter that made them, so they are released before
// it is dropped, and it stops reporting here before it goes. dtor() comes this way with null, and
// the list is rebuilt only while alive() holds.
void TableView::setAdapter(core::Owned<Adapter> adapter) {
    releaseAllViews();
    if (m_adapter)
        m_adapter->setEventListener(nullptr);
    m_adapter.reset();

    if (adapter) {
        adapter->setEventListener(this);
        m_adapter = own(std::move(adapter));
    }
    if (alive())
        onChangeData();
}

// The reference is taken before the pointer is moved away. It lasts only as long as this adapter
// is the table's own, so a later setAdapter() ends it.
Adapter& TableView::setItems(int count, Adapter::MakeView makeView) {
    auto adapter = core::make<Adapter>(count, std::move(makeView));
    Adapter& added = *adapter;
    setAdapter(std::move(adapter));
    return added;
}

DrawingBase* TableView::getItemView(int index) const {
    const auto held = m_views.find(index);
    return held != m_views.end() ? held->second.get() : nullptr;
}

void TableView::setOnScroll(Callback<void(ScrollerStatus, int, int)> callback) {
    m_onScroll = std::move(callback);
}

// Turning swaps length and breadth, which changes the items per line, the window and every
// position, so all views are made anew.
void TableView::setDirection(Direction direction) {
    if (direction == getDirection())
        return;
    ScrollableNode::setDirection(direction);
    onChangeData();
}

// Cuts the length to a whole number of units: with aligned items of 30, a view of 100 has a frame
// of 90. An item longer than the view, or one not measured yet, leaves the length as it is.
double TableView::getFrameLength() const {
    const double length = ScrollableNode::getFrameLength();
    const double unit = getUnitLength();
    return unit > 0 && unit <= length ? length - std::fmod(length, unit) : length;
}

// Centres the frame by halving what is left over: a length of 100 with a frame of 90 starts at 5.
// placeViews() and itemAt() both count from here, so drawing and touching agree.
Vec2 TableView::getFrameOffset() const {
    const Direction axis = getDirection();
    return pointOn(axis, (along(axis, getSize()) - getFrameLength()) / 2,
                   (across(axis, getSize()) - itemsPerLine() * itemEdgeLength()) / 2);
}

// At least 1, even for an item broader than the view, because other methods divide by this.
int TableView::itemsPerLine() const {
    if (!m_options.isMultiItems || itemEdgeLength() <= 0)
        return 1;
    return std::max(floorOf(across(getDirection(), getSize()) / itemEdgeLength()), 1);
}

int TableView::totalLines() const {
    if (!m_adapter || itemLength() <= 0)
        return 0;
    // Rounds up, so that a last line that is partly filled counts: 10 items at 3 to a line give
    // (10 + 2) / 3 = 4 lines.
    return (m_adapter->getCount() + itemsPerLine() - 1) / itemsPerLine();
}

// Past either end the range stays on the first or last lines. In between, a line cut at the top
// needs one more at the bottom: with a frame of 100, items of 30 and 10 lines, `shown` is 4, and
// offset -45 gives first 1 and count 5. At the end, -200, first is 6 and 6 + 4 reaches the total,
// so no line is added.
TableView::Lines TableView::linesAt(double offset) const {
    const int total = totalLines();
    if (total == 0)
        return {};

    const int shown = std::min(static_cast<int>(std::ceil(getFrameLength() / itemLength())), total);
    if (offset >= 0)
        return {0, shown};
    if (offset < getFrameLength() - getViewLength())
        return {total - shown, shown};
    const int first = floorOf(-offset / itemLength());
    return {first, first + shown < total ? shown + 1 : shown};
}

void TableView::onAppendData() {
    // A list that began empty has had no item to measure yet.
    if (m_itemSize == Size())
        return onChangeData();
    update();
    moveContent(getOffset());
}

// The window is sized from the item size, so measuring comes before it.
void TableView::onChangeData() {
    releaseAllViews();
    updateItemLength();
    updateWindow();
    recreate();
}

// Taking the entry out of the map is what makes moveContent() ask the adapter for this item again.
// An item that is not held needs nothing.
void TableView::onUpdateData(int index) {
    auto held = m_views.extract(index);
    if (!held)
        return;
    if (held.mapped())
        m_adapter->releaseView(held.mapped()->detach(), index);
    moveContent(getOffset());
}

void TableView::onResized() {
    updateWindow();
    update();
    moveContent(getOffset());
}

// Borrows the first item's view only to measure it, and hands it straight back. Without one the
// size is zero, which makes totalLines() 0 and keeps linesAt() from dividing by it.
void TableView::updateItemLength() {
    auto first = m_adapter ? m_adapter->getView(0) : nullptr;
    m_itemSize = first ? first->getSize() : Size();
    if (first)
        m_adapter->releaseView(std::move(first), 0);
}

void TableView::updateWindow() {
    const Direction axis = getDirection();
    const double length = m_options.autoAlignToItemEdge ? getFrameLength() : along(axis, getSize());
    const double breadth = m_options.isMultiItems ? itemsPerLine() * itemEdgeLength() : across(axis, getSize());
    m_window.align(kAlignCenter).setSize(sizeOn(axis, length, breadth));
}

void TableView::moveContent(double offset) {
    requestViews(linesAt(offset));
    placeViews(offset);
}

// Drops what left the range before asking for what entered it; views that stay are kept as they
// are. The range covers whole lines, so it can run past the last item, and the first null view
// ends the loop.
void TableView::requestViews(Lines lines) {
    const int from = lines.first * itemsPerLine();
    const int to = from + lines.count * itemsPerLine();
    releaseViews(from, to);

    for (int index = from; index < to && m_adapter; ++index) {
        if (m_views.contains(index))
            continue;
        auto view = m_adapter->getView(index);
        if (!view)
            break;
        m_views[index] = m_window.addChild(std::move(view));
    }
}

void TableView::placeViews(double offset) {
    // Positions are relative to the window, so its own place is taken off the frame's.
    const Vec2 origin = getFrameOffset() - m_window.getUnalignPos();
    const int perLine = itemsPerLine();
    for (const auto& [index, view] : m_views) {
        const int line = index / perLine;
        const int column = index % perLine;
        if (view)
            view->setPos(origin + pointOn(getDirection(), offset + line * itemLength(), column * itemEdgeLength()));
    }
}

// Keeps the half-open range from keepFrom to keepTo; equal bounds keep nothing, which is how
// releaseAllViews() works. An entry whose view is already gone is just erased.
void TableView::releaseViews(int keepFrom, int keepTo) {
    std::erase_if(m_views, [&](const auto& held) {
        const auto& [index, view] = held;
        if (index >= keepFrom && index < keepTo)
            return false;
        if (view && m_adapter)
            m_adapter->releaseView(view->detach(), index);
        return true;
    });
}

void TableView::onScroll(const ScrollReport& report) {
    ScrollableNode::onScroll(report);
    m_onScroll(report.status, linesAt(report.offset).first * itemsPerLine(), getHeldCount());
}

// The scroller sees each touch first. A click is a touch that ends less than m_maxClickOffset from
// where it began on both axes: with 5, a travel of (3, 4) clicks and (5, 0) does not.
void TableView::onEventDrag(const TouchEvent& touch) {
    forwardToScroller(touch);
    if (touch.action == kFingerDown)
        m_downPoint = touch.point;

    const Vec2 travel = touch.point - m_downPoint;
    if (!touch.ends() || std::max(std::abs(travel.x), std::abs(travel.y)) >= m_maxClickOffset)
        return;
    const auto index = itemAt(convertSurfacePointToView(touch.point));
    if (DrawingBase* view = index ? getItemView(*index) : nullptr)
        m_onItemClick(*view, *index);
}

std::optional<int> TableView::itemAt(Vec2 point) const {
    const Vec2 inFrame = point - getFrameOffset();
    const double distance = along(getDirection(), inFrame);
    if (m_itemSize.empty() || distance < 0 || distance > getFrameLength())
        return std::nullopt;

    const int column = floorOf(across(getDirection(), inFrame) / itemEdgeLength());
    if (column < 0 || column >= itemsPerLine())
        return std::nullopt;
    return floorOf((distance - getOffset()) / itemLength()) * itemsPerLine() + column;
}

ListView::ListView(Rect frame) : TableView(frame, {}, defaults().listView) {}

GridView::GridView(Rect frame) : TableView(frame, {.isMultiItems = true}, defaults().gridView) {}

ViewPager::ViewPager(Rect frame)
    : TableView(frame, {.autoAlignToItemEdge = true},
                {.scrollBarWidth = 0, .maxClickOffset = defaults().viewPager.maxClickOffset}) {
    TableView::setDirection(kHorizontal);
    // Named through TableView because the pager's own setOnScroll() discards its callback. With
    // one item to a line, the first held index is the page.
    TableView::setOnScroll({*this, [this](ScrollerStatus status, int firstHeld, int /*heldCount*/) {
                                if (status == kScrollerStatusStop)
                                    onStop(firstHeld);
                            }});
}

// Page 2 at a unit length of 300 means offset -600, and an offset outside the scroller's range is
// dropped. m_curPage is not touched here; onStop() sets it.
void ViewPager::setPage(int pageIndex) {
    if (!hasScroller() || pageIndex == m_curPage)
        return;
    const double offset = -getUnitLength() * pageIndex;
    if (getScroller()->getRegularOffsetRange().contains(offset))
        getScroller()->setOffset(offset);
}

void ViewPager::onStop(int page) {
    // The new page is stored before the callback runs, so getCurPage() already agrees with it
    // there. Stopping on the same page reports nothing.
    if (const int previous = std::exchange(m_curPage, page); previous != page)
        m_onPageChanged(page, previous);
}

} // namespace ui
