/*
 * Fills a scroll view with cells a batch at a time: load() stores the source and draws the first
 * batch, and each pull past the view's end runs loadMore() from m_nextItem on. Items and placed
 * cells are counted apart, so an item that yields no cell leaves no hole in the grid.
 */
#include "screens/kit/paged_grid.h"

#include "ui/scroll_view.h"

#include <algorithm>

namespace screens {

core::Vec2 cellPos(const GridShape& shape, int index) {
    const int columns = std::max(shape.columns, 1);
    const int row = index / columns;
    return {shape.origin.x + static_cast<float>(index % columns) * shape.columnWidth,
            shape.origin.y + static_cast<float>(row) * shape.rowPitch};
}

PagedGrid::PagedGrid(ui::ScrollViewEx& view, GridShape shape, int perLoad)
    : m_view(view), m_shape(shape), m_perLoad(std::max(perLoad, 1)) {
    m_view.setOnReachBottom({m_view, [this] { loadMore(); }});
}

void PagedGrid::load(int itemCount, MakeCell make) {
    if (m_make || !make)
        return;
    m_itemCount = itemCount;
    m_make = std::move(make);
    loadMore();
}

void PagedGrid::loadMore() {
    if (!m_make || m_nextItem >= m_itemCount)
        return;
    // Only cells made count toward the batch, so a run of nulls is walked past until m_perLoad
    // cells exist or the items end.
    for (int made = 0; made < m_perLoad && m_nextItem < m_itemCount; ++m_nextItem) {
        core::Owned<core::DrawingBase> cell = m_make(m_nextItem);
        if (!cell)
            continue;
        cell->setPos(cellPos(m_shape, m_cells));
        m_view.addChild(std::move(cell));
        ++m_cells;
        ++made;
    }
    // Rounded up, so a part-filled last row keeps its full height: 7 cells in 3 columns give (7 +
    // 2) / 3 = 3 rows.
    const int rows = (m_cells + std::max(m_shape.columns, 1) - 1) / std::max(m_shape.columns, 1);
    m_view.setViewLength(m_shape.origin.y + static_cast<double>(rows) * m_shape.rowPitch);
}

} // namespace screens
