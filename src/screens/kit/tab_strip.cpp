/*
 * Switches between tabs by showing the chosen tab's header state and page and hiding the others; a
 * number out of range leaves the selection as it was.
 */
#include "screens/kit/tab_strip.h"

#include "core/drawing_base.h"

#include <utility>

namespace screens {

void TabStrip::select(int tab) {
    if (tab < 1 || tab > static_cast<int>(m_tabs.size()))
        return;
    m_selected = tab;
    for (int i = 1; i <= static_cast<int>(m_tabs.size()); ++i) {
        Tab& each = m_tabs[i - 1];
        const bool on = i == tab;
        auto* chosen = each.header ? each.header->getChildByName("btn_select") : nullptr;
        auto* other = each.header ? each.header->getChildByName("btn_unselect") : nullptr;
        if (chosen && other) {
            chosen->setVisible(on);
            other->setVisible(!on);
        } else if (each.header) {
            each.header->setVisible(on);
        }
        // The builder is emptied before it runs, so it runs once even if it selects this tab again
        // itself.
        if (on && each.build)
            std::exchange(each.build, nullptr)();
        if (each.page)
            each.page->setVisible(on);
    }
}

} // namespace screens
