#pragma once

#include "core/drawing_base.h"

#include <functional>
#include <vector>

namespace legacy {

/// A chip button of the older Dummy lobby: its stake, whether it is chosen, and the drawing that shows it.
class Bet {
public:
    struct Data {
        int ante = 1;
        bool isSelected = false;
    };

    void init(const Data& data) {
        setAnte(data.ante);
        setIsSelected(data.isSelected);
    }

    int getAnte() const { return m_ante; }
    void setAnte(int ante) { m_ante = ante; }
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    core::DrawingBase* getUi() const { return m_ui.get(); }
    void setUi(core::DrawingBase* ui) { m_ui = ui; }

private:
    int m_ante = 1;
    bool m_isSelected = false;
    core::Weak<core::DrawingBase> m_ui;
};

/// Sorts in place in exactly n passes over neighbours, swapping a pair when `before` puts the later one first;
/// entries that `before` does not order keep their order.
template <class T>
void BubbleSort(std::vector<T>& t, const std::function<bool(const T& a, const T& b)>& before) {
    const std::size_t n = t.size();
    for (std::size_t pass = 0; pass < n; ++pass) {
        for (std::size_t index = 0; index + 1 < n; ++index) {
            if (before(t[index + 1], t[index])) {
                std::swap(t[index], t[index + 1]);
            }
        }
    }
}

} // namespace legacy
