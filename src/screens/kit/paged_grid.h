#pragma once

#include "core/drawing_base.h"

#include <functional>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Where the cells of a grid go: row by row, `columns` to a row, the first at `origin`.
struct GridShape {
    int columns = 1;
    core::Vec2 origin{};
    float columnWidth = 0;
    float rowPitch = 0; ///< a cell's height and the gap under it
};

/// The place of cell `index`, counted from 0.
core::Vec2 cellPos(const GridShape& shape, int index);

/// Cells made a batch at a time in a scroll view, the next batch when the view is pulled past its end. The source
/// is walked in order: `make` gives an item's cell, or null for an item that gets none; the grid places and adds it.
class PagedGrid {
public:
    using MakeCell = std::function<core::Owned<core::DrawingBase>(int item)>;

    PagedGrid(ui::ScrollViewEx& view, GridShape shape, int perLoad);

    /// Makes the first batch. Once only: a second call does nothing.
    void load(int itemCount, MakeCell make);

    /// The next batch, when items are left.
    void loadMore();

    bool loaded() const { return m_make != nullptr; }
    int cellCount() const { return m_cells; }

private:
    ui::ScrollViewEx& m_view;
    GridShape m_shape;
    int m_perLoad;
    int m_itemCount = 0;
    int m_nextItem = 0;
    int m_cells = 0;
    MakeCell m_make;
};

} // namespace screens
