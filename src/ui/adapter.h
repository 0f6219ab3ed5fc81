#pragma once

#include "core/drawing_base.h"
#include "ui/types.h"

#include <functional>
#include <map>
#include <set>

namespace ui {

class AdapterDataChangeListener {
public:
    virtual void onAppendData() {}
    virtual void onChangeData() {}
    virtual void onUpdateData(int /*index*/) {}

protected:
    ~AdapterDataChangeListener() = default;
};

/// Makes the views of a list's items. The data stays with the caller, who says when it has changed. Items are counted
/// from 0, as in the caller's vector.
class Adapter : public core::Object {
public:
    using MakeView = std::function<core::Owned<DrawingBase>(int index)>;

    Adapter(int count, MakeView makeView) : m_count(count), m_makeView(std::move(makeView)) {}

    void setEventListener(AdapterDataChangeListener* listener) { m_listener = listener; }
    int getCount() const { return m_count; }

    /// So many items were added at the end.
    void appendData(int added);

    /// All items were replaced.
    virtual void changeData(int count);

    /// One item was replaced.
    virtual void updateData(int index);

    /// Nothing for an index without an item.
    virtual core::Owned<DrawingBase> getView(int index);

    /// Takes back the view of an item that has left the frame, and destroys it.
    virtual void releaseView(core::Owned<DrawingBase> view, int index);

private:
    int m_count;
    MakeView m_makeView;
    AdapterDataChangeListener* m_listener = nullptr;
};

/// Keeps every view that it has made, until the view's item changes.
class CacheAdapter : public Adapter {
public:
    using Adapter::Adapter;

    /// Makes the views of all items ahead of time.
    void perloadAll();

    void changeData(int count) override;
    void updateData(int index) override;
    core::Owned<DrawingBase> getView(int index) override;
    void releaseView(core::Owned<DrawingBase> view, int index) override;

private:
    void keep(core::Owned<DrawingBase> view, int index);

    std::map<int, core::Scoped<DrawingBase>> m_waiting;
    /// The items whose view is in a list now and still shows the truth.
    std::set<int> m_lent;
};

} // namespace ui
