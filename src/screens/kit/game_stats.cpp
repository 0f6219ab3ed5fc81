#include "screens/kit/game_stats.h"

#include "common/base_layer.h"
#include "common/toolkit_nodes.h"
#include "core/image_source.h"
#include "hall/data/user_data.h"
#include "strings/user.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace screens {

namespace {

constexpr base::Color kCaptionColour{0xd2, 0xbd, 0xf5};
constexpr base::Color kValueColour{0xfb, 0xe2, 0x69};
constexpr float kStatSize = 20;

} // namespace

std::string winRate(int wins, int losses) {
    if (wins + losses <= 0)
        return "0%";
    return fmt::format("{}%", (wins * 100 + wins + losses - 1) / (wins + losses));
}

core::DrawingBase& addGameStatRow(ui::ScrollView& list, int gameId) {
    auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("gameinfoItem")));
    row.setName(std::to_string(gameId));
    const auto* site = hall::MyUserData().findGameSite(gameId);
    row.find<ui::Text>("game1_text").setText(site ? site->localName : std::string());
    row.find<ui::Image>("logo1").setFile(core::atlas("pintu/user")[fmt::format("user.game_{}.png", gameId)]);
    float y = 0;
    for (const core::DrawingBase* each : list.getChildren()) {
        if (each != &row)
            y += each->getSize().height;
    }
    row.setPos(0, y);
    list.setViewLength(y + row.getSize().height);
    return row;
}

void toggleGameStatRow(ui::ScrollView& list, core::DrawingBase& row) {
    const bool open = !row.find("game_detail").getVisible();
    row.find("game_detail").setVisible(open);
    row.find("game_bg1").setVisible(!open);
    row.setSize(row.find(open ? "game_detail" : "game_bg1").getSize());
    list.reposition();
    list.scrollItemToView(row);
}

void fillGameStats(core::DrawingBase& row, int wins, int losses, base::Chips maxWin) {
    const auto fill = [&row](const char* holder, std::string_view caption, const std::string& value) {
        auto& node = row.find(holder);
        node.removeAllChildren();
        ToolKit::formatRichText(node, caption, value, {kStatSize, kCaptionColour}, {kStatSize, kValueColour},
                                core::kAlignLeft);
    };
    fill("view_win_count", STR_USER_WINCOUNT, std::to_string(wins + losses));
    fill("view_win_rate", STR_USER_WINRATE, winRate(wins, losses));
    fill("view_max_pot", STR_USER_WIN_MAX_COINS, std::to_string(maxWin));
}

} // namespace screens
