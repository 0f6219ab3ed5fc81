#include "games/mixed_ten/room/popups.h"

#include "hall/shell/window_manager.h"
#include "ui/image.h"
#include "ui/scroll_view.h"

namespace mixed_ten {

namespace {

constexpr int kPopupLevel = 220;
constexpr std::string_view kFolder = "view/mixedTen/";

void addPage(ui::ScrollView& page, std::string_view picture) {
    page.addChild(core::make<ui::Image>(std::string(picture)));
    // Set again, so that the view takes its new content in and scrolls it.
    page.setSize(page.getSize());
}

} // namespace

void mixedTenPopuInit(core::Object& room) {
    hall::windowManager().addWindow<RoomHelpPopu>(
        room, WindowTag::RoomHelpPopu,
        {.layout = "roomHelpLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
}

void RoomHelpPopu::initView() {
    closeOnClick("btn_close");
    for (std::size_t tab = 0; tab < std::size(kTabs); ++tab)
        onClick(std::string(kTabs[tab]) + "/btn_unselect", [this, tab] { select(tab); });
    auto& rules = find<ui::ScrollViewEx>("sc_rule");
    addPage(rules, "mixedTen/room/help/win_rule.png");
    addPage(find<ui::ScrollView>("sc_account"), "mixedTen/room/help/account.png");
    // The pairing rules lie below the fold: a cue says so until the page has been scrolled to its end.
    rules.setOnReachBottom({*this, [this] {
                                m_rulesRead = true;
                                find("img_more").setVisible(false);
                            }});
}

void RoomHelpPopu::select(std::size_t tab) {
    for (std::size_t each = 0; each < std::size(kTabs); ++each) {
        find(std::string(kTabs[each]) + "/btn_unselect").setVisible(each != tab);
        find(std::string(kTabs[each]) + "/btn_select").setVisible(each == tab);
        find(kPages[each]).setVisible(each == tab);
    }
    find("img_more").setVisible(tab == 0 && !m_rulesRead);
}

} // namespace mixed_ten
