#pragma once

#include "base/json.h"
#include "core/property.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hall {

/// A new model, filled from one record of an answer.
template <class Model>
std::shared_ptr<Model> makeModel(const base::Json& record) {
    auto model = std::make_shared<Model>();
    model->init(record);
    return model;
}

/// An ordered list of models. They are shared, so a row on the screen can keep its model when the list is refilled.
///
/// Positions count from 1; a range-for walks the items.
template <class Model>
class DataList {
public:
    using Item = std::shared_ptr<Model>;

    DataList() = default;
    DataList(const DataList&) = delete;
    DataList& operator=(const DataList&) = delete;
    virtual ~DataList() = default;

    /// Set by the list's user once it is filled; clear() resets it.
    PROPERTY(bool, init, Init, false);
    PROPERTY(std::int64_t, version, Version, 0);

    void add(Item item) { m_items.push_back(std::move(item)); }

    /// Adds one model for each record of an answer's list.
    void addRecords(const base::Json& records) {
        for (const base::Json& record : records.items())
            add(makeModel<Model>(record));
    }

    void remove(int index) {
        if (holds(index))
            m_items.erase(m_items.begin() + (index - 1));
    }

    /// Null outside the list.
    Item get(int index) const { return holds(index) ? m_items[index - 1] : nullptr; }

    int count() const { return int(m_items.size()); }

    /// Keeps the version.
    virtual void clear() {
        m_items.clear();
        setInit(false);
    }

    /// `comesFirst` takes two models. Those that it cannot tell apart keep their order.
    template <class Order>
    void sort(Order comesFirst) {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [&](const Item& left, const Item& right) { return comesFirst(*left, *right); });
    }

    std::vector<Item>& getData() { return m_items; }
    const std::vector<Item>& getData() const { return m_items; }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    bool holds(int index) const { return index >= 1 && index <= count(); }

    std::vector<Item> m_items;
};

} // namespace hall
