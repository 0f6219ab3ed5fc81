/*
 * Drives a picker of one table among three. The arrows and the characters all go through choose,
 * which stores the index and redraws the question and the scales from it. initView calls it once
 * as well, so that the first view matches the default index.
 */
#include "legacy/hall/guide/guide_popu.h"

#include "hall/shell/window_manager.h"
#include "ui/button.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace legacy {

namespace {

// In the order of kTables, since one index reads both.
constexpr std::string_view kQuestions[] = {"你喜欢上海麻将么？", "你喜欢广东麻将么？", "你喜欢国标麻将么？"};
constexpr float kChosenScale = 1.0F;
constexpr float kOtherScale = 0.85F;

} // namespace

void GuidePopu::initView(const hall::GuideArgs& /*args*/) {
    closeOnClick("close_btn");
    closeOnClick("quick_start_btn");
    // The size is added first because the index is unsigned: from 0, (0 + 3 - 1) % 3 gives 2, the
    // last table.
    onClick("arrow_left", [this] { choose((m_chosen + std::size(kTables) - 1) % std::size(kTables)); });
    onClick("arrow_right", [this] { choose((m_chosen + 1) % std::size(kTables)); });
    for (std::size_t table = 0; table < std::size(kTables); ++table)
        onClick(fmt::format("{}_girl", kTables[table]), [this, table] { choose(table); });
    choose(m_chosen);
}

void GuidePopu::choose(std::size_t table) {
    m_chosen = table;
    find<ui::Text>("tip_text").setText(kQuestions[table]);
    for (std::size_t each = 0; each < std::size(kTables); ++each) {
        auto& girl = find(fmt::format("{}_girl", kTables[each]));
        const float scale = each == table ? kChosenScale : kOtherScale;
        girl.setScale(scale);
    }
}

void linkGuidePopu() {
    hall::windowManager().link<GuidePopu>(hall::WindowTag::GuidePopu);
}

} // namespace legacy
