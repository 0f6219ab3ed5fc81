#include "games/dummy/room/popups.h"

#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "ui/image.h"
#include "ui/scroll_view.h"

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
    closeOnClick("btn_close");
    auto& content = find<ui::ScrollView>("sc_content");
    content.addChild(core::make<ui::Image>("dummy/room/rule/rule.png"));
}

} // namespace dummy
