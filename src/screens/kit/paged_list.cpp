/*
 * Draws a list page by page: restart() empties the view and rewinds m_next, and loadMore(), which
 * also runs when the view reaches its bottom, makes the next rows and has restack() place them and
 * update the cue.
 */
#include "screens/kit/paged_list.h"

#include "screens/kit/scroll_cue.h"
#include "ui/scroll_view.h"

#include <algorithm>

namespace screens {

PagedList::PagedList(ui::ScrollViewEx& view, int perLoad, MakeRow make)
    : m_view(view), m_perLoad(std::max(perLoad, 1)), m_make(std::move(make)) {
    m_view.setOnReachBottom({m_view, [this] { loadMore(); }});
    // A row cut at the list's foot is marked as more to come.
    addScrollCue(m_view);
}

void PagedList::restart(int count) {
    m_view.removeAllChildren();
    m_count = count;
    m_next = 0;
    loadMore();
}

void PagedList::loadMore() {
    // A page counts items, not rows, so an item without a row still uses up a place. With 25
    // items, 20 of them drawn and 10 to a page, end is 25.
    const int end = std::min(m_count, m_next + m_perLoad);
    for (; m_next < end; ++m_next) {
        if (core::Owned<core::DrawingBase> row = m_make(m_next)) {
            row->setAlign(core::kAlignTopLeft);
            m_view.addChild(std::move(row));
        }
    }
    restack();
}

void PagedList::restack() {
    m_view.reposition();
    refreshScrollCue(m_view);
}

} // namespace screens
