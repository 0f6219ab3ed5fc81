#include "screens/kit/paged_list.h"

#include "ui/scroll_view.h"

#include <algorithm>

namespace screens {

PagedList::PagedList(ui::ScrollViewEx& view, int perLoad, MakeRow make)
    : m_view(view), m_perLoad(std::max(perLoad, 1)), m_make(std::move(make)) {
    m_view.setOnReachBottom({m_view, [this] { loadMore(); }});
}

void PagedList::restart(int count) {
    m_view.removeAllChildren();
    m_count = count;
    m_next = 0;
    loadMore();
}

void PagedList::loadMore() {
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
}

} // namespace screens
