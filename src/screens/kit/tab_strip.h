#pragma once

#include <functional>
#include <vector>

namespace core {
class DrawingBase;
}

namespace screens {

/// A row of tab headers over their pages, counted from 1. A header that holds `btn_select` and `btn_unselect`
/// swaps the two; any other header is shown only while its tab is chosen. A page may be built the first time its tab
/// is chosen, and is then kept, hidden, while another tab shows.
class TabStrip {
public:
    struct Tab {
        core::DrawingBase* header = nullptr;
        core::DrawingBase* page = nullptr;
        std::function<void()> build{};
    };

    /// The headers and pages are controls of the holder's own layout, and live as long as the strip.
    void add(Tab tab) { m_tabs.push_back(std::move(tab)); }
    void select(int tab);
    int selected() const { return m_selected; }

private:
    std::vector<Tab> m_tabs;
    int m_selected = 0;
};

} // namespace screens
