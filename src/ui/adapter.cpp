#include "ui/adapter.h"

namespace ui {

void Adapter::appendData(int added) {
    m_count += added;
    if (m_listener)
        m_listener->onAppendData();
}

void Adapter::changeData(int count) {
    m_count = count;
    if (m_listener)
        m_listener->onChangeData();
}

void Adapter::updateData(int index) {
    if (m_listener)
        m_listener->onUpdateData(index);
}

core::Owned<DrawingBase> Adapter::getView(int index) {
    return index >= 0 && index < m_count ? m_makeView(index) : nullptr;
}

void Adapter::releaseView(core::Owned<DrawingBase> view, int /*index*/) {
    view.reset();
}

void CacheAdapter::perloadAll() {
    for (int index = 0; index < getCount(); ++index) {
        if (!m_lent.contains(index) && !m_waiting.contains(index))
            keep(Adapter::getView(index), index);
    }
}

void CacheAdapter::changeData(int count) {
    m_waiting.clear();
    m_lent.clear();
    Adapter::changeData(count);
}

void CacheAdapter::updateData(int index) {
    m_waiting.erase(index);
    m_lent.erase(index);
    Adapter::updateData(index);
}

core::Owned<DrawingBase> CacheAdapter::getView(int index) {
    auto waiting = m_waiting.extract(index);
    DrawingBase* kept = waiting ? waiting.mapped().release() : nullptr;
    auto view = kept ? core::Owned<DrawingBase>(*kept) : Adapter::getView(index);
    if (view)
        m_lent.insert(index);
    return view;
}

void CacheAdapter::releaseView(core::Owned<DrawingBase> view, int index) {
    if (m_lent.erase(index))
        keep(std::move(view), index);
}

void CacheAdapter::keep(core::Owned<DrawingBase> view, int index) {
    if (view)
        m_waiting[index] = own(std::move(view));
}

} // namespace ui
