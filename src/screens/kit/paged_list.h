#pragma once

#include "core/drawing_base.h"

#include <functional>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Rows of a vertical list, made a page at a time from a source that may grow; the next page comes when the view is
/// pulled past its end. The visible rows stand top to bottom without gaps, so a row that hides closes up, and a row cut
/// at the foot carries the scroll cue (scroll_cue.h).
class PagedList {
public:
    using MakeRow = std::function<core::Owned<core::DrawingBase>(int item)>;

    /// `make` gives the row of an item, counted from 0; the list places and adds it.
    PagedList(ui::ScrollViewEx& view, int perLoad, MakeRow make);

    /// Drops every row and draws the first page of a source of `count` items.
    void restart(int count);

    /// The source holds this many items now; nothing is drawn until the next page.
    void setCount(int count) { m_count = count; }

    /// The next page, when undrawn items are left.
    void loadMore();

    /// Stacks the visible rows again, after one has hidden or shown.
    void restack();

    int drawn() const { return m_next; }
    bool hasMore() const { return m_next < m_count; }

private:
    ui::ScrollViewEx& m_view;
    int m_perLoad;
    MakeRow m_make;
    int m_count = 0;
    int m_next = 0;
};

} // namespace screens
