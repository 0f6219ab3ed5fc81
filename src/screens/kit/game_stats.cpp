/*
 * Builds the per-game statistics rows of a scroll list and the note that can end it. A new row or
 * note is placed under the summed heights of the children already there, so the note has to be
 * added after the last row. fillGameStats writes a row's figures and can be repeated with new
 * ones, while toggleGameStatRow swaps a row between its short and its detailed form.
 */
#include "screens/kit/game_stats.h"

#include "common/base_layer.h"
#include "common/toolkit_nodes.h"
#include "core/image_source.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "strings/user.h"
#include "ui/image.h"
#include "ui/node.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {

namespace {

constexpr base::Color kCaptionColour{0xd2, 0xbd, 0xf5};
constexpr base::Color kValueColour{0xfb, 0xe2, 0x69};
constexpr float kStatSize = 20;
constexpr core::Size kNotePicture{144, 120}; // the empty-list picture, smaller
constexpr float kNoteLine = 40;
constexpr float kNoteGap = 24;
constexpr float kNoteHeight = kNoteGap + kNotePicture.height + kNoteLine;
constexpr float kNoteSize = 22;

// `leaving` is a child to leave out: a row just added is already among the children, and its own
// height would push it down. Null counts them all. Hidden children count too.
float rowsHeight(const ui::ScrollView& list, const core::DrawingBase* leaving) {
    float height = 0;
    for (const core::DrawingBase* each : list.getChildren()) {
        if (each != leaving)
            height += each->getSize().height;
    }
    return height;
}

} // namespace

std::string winRate(int wins, int losses) {
    if (wins + losses <= 0)
        return "0%";
    // Rounds up, so a single win never reads as 0%: 1 win and 2 losses give (100 + 3 - 1) / 3 =
    // 34.
    return fmt::format("{}%", (wins * 100 + wins + losses - 1) / (wins + losses));
}

core::DrawingBase& addGameStatRow(ui::ScrollView& list, int gameId) {
    auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("gameinfoItem")));
    row.setName(std::to_string(gameId));
    const auto* site = hall::MyUserData().findGameSite(gameId);
    // A game without a site entry still gets its row, with a blank name.
    row.find<ui::Text>("game1_text").setText(site ? site->localName : std::string());
    row.find<ui::Image>("logo1").setFile(core::atlas("pintu/user")[fmt::format("user.game_{}.png", gameId)]);
    const float y = rowsHeight(list, &row);
    row.setPos(0, y);
    list.setViewLength(y + row.getSize().height);
    return row;
}

// Does not look for an earlier note, so call it once for each filling of the list. An empty set of
// ids adds none, as all_of holds for it.
void addClosedGamesNote(ui::ScrollView& list) {
    hall::App& app = hall::app();
    const auto ids = app.getGameIds();
    if (std::ranges::all_of(ids, [&app](int id) { return app.getGame(id) != nullptr; }))
        return;
    const float y = rowsHeight(list, nullptr);
    const float width = list.getSize().width;
    // Under a short list the picture fills the well; under a full one it would only peek out below the rows.
    const bool picture = y + kNoteHeight <= list.getSize().height;
    // With the picture the note needs 24 + 120 + 40 = 184, so a list 400 high shows it while the
    // rows take at most 216; beyond that the note is 64 high.
    const float height = picture ? kNoteHeight : kNoteGap + kNoteLine;
    auto& note = list.add<ui::Node>();
    note.setName("note_closed_games");
    note.setSize(width, height);
    if (picture) {
        auto& image = note.add<ui::Image>("common/img_noData.png");
        image.setSize(kNotePicture);
        image.align(core::kAlignBottom, 0, kNoteLine);
    }
    note.add<ui::Text>(STR_USER_STATS_CLOSED_GAMES.text(),
                       core::TextOptions{.size = {width, kNoteLine},
                                         .align = core::kAlignCenter,
                                         .fontSize = kNoteSize,
                                         .color = kCaptionColour},
                       ui::TextFit::Shrink)
        .align(core::kAlignBottom, 0, 0);
    note.setPos(0, y);
    list.setViewLength(y + height);
}

void toggleGameStatRow(ui::ScrollView& list, core::DrawingBase& row) {
    const bool open = !row.find("game_detail").getVisible();
    row.find("game_detail").setVisible(open);
    row.find("game_bg1").setVisible(!open);
    // The row takes the size of the part now showing, and has to have it before the list is laid
    // out and scrolled to the row.
    row.setSize(row.find(open ? "game_detail" : "game_bg1").getSize());
    list.reposition();
    list.scrollItemToView(row);
}

void fillGameStats(core::DrawingBase& row, int wins, int losses, base::Chips maxWin) {
    const auto fill = [&row](const char* holder, std::string_view caption, const std::string& value) {
        auto& node = row.find(holder);
        // Emptied first, so that a repeated fill starts from a bare holder.
        node.removeAllChildren();
        ToolKit::formatRichText(node, caption, value, {kStatSize, kCaptionColour}, {kStatSize, kValueColour},
                                core::kAlignLeft);
    };
    fill("view_win_count", STR_USER_WINCOUNT, std::to_string(wins + losses));
    fill("view_win_rate", STR_USER_WINRATE, winRate(wins, losses));
    fill("view_max_pot", STR_USER_WIN_MAX_COINS, std::to_string(maxWin));
}

} // namespace screens
