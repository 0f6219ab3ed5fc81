#include "games/dummy/room/popups.h"

#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "strings/dummy/room.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

namespace dummy {

namespace {

constexpr std::string_view kFolder = "view/dummy/";
constexpr int kPopupLevel = 220;

} // namespace

void dummyPopuInit(core::Object& room) {
    hall::windowManager().addWindow<GameRulePopu>(
        room, WindowTag::GameRulePopu,
        {.layout = "gameRuleLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
}

void GameRulePopu::initView() {
    find<ui::Text>("text_title").setText(strings::dummy::RULE);
    closeOnClick("btn_close");
    auto& content = find<ui::ScrollView>("sc_content");
    content.addChild(core::make<ui::Image>("dummy/room/rule/rule.png"));
}

} // namespace dummy
