/*
 * Shows one ranking row as a player's card. The row is copied into a Rank owned by the popup,
 * which supplies the portrait while the texts come straight from the row. The portrait is bound to
 * the person's headName before the head addresses are set, so the changes they cause reach the
 * picture.
 */
#include "legacy/hall/rank/rank_user_popu.h"

#include "common/toolkit.h"
#include "core/property.h"
#include "hall/shell/window_manager.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/text.h"

namespace legacy {

namespace {

constexpr float kFrameWidth = 13;
constexpr float kFrameHeight = 12;

hall::Sex sexOf(int sex) {
    // Splits the values as the sex icon does: 0 is male and anything else female.
    return sex == 0 ? hall::Sex::Male : hall::Sex::Female;
}

} // namespace

Rank::Rank(const RankRow& row) : m_row(row) {
    setId(row.id);
    setSex(sexOf(row.sex));
}

void RankData::clear() {
    DataList::clear();
    setHours("");
    setNext(0);
}

void RankUserPopu::initView(const RankUserArgs& args) {
    const RankRow& row = args.row;
    // The popup owns the person because the portrait's binding below keeps a reference to it;
    // m_person is only a handle for person().
    Rank& person = own<Rank>(row);
    m_person = person;
    find<ui::Text>("text_nick").setText(row.nick);
    find<ui::Text>("text_id").setText(std::to_string(row.id));
    find<ui::Text>("text_lv").setText(row.level);
    find<ui::Text>("text_win_rate").setText(row.winpro);
    find<ui::Text>("text_score").setText(row.playstr);
    find<ui::Text>("text_coin").setText(ToolKit::skipMoney(row.money) + "金币");
    find<ui::Image>("img_sex").setFile(
        core::ImageSource(row.sex == 0 ? "common/male_icon.png" : "common/female_icon.png"));

    auto& frame = find("img_portrait");
    const core::Size size = frame.getSize();
    auto& portrait = frame.add<ui::Mask>(core::ImageSource("ui/blank.png"), core::ImageSource("rank/head_mask.png"));
    // The mask is smaller than its frame so that the border stays visible: a 100 by 100 frame gets
    // a portrait of 87 by 88.
    portrait.setSize(size.width - kFrameWidth, size.height - kFrameHeight);
    portrait.setAlign(core::kAlignCenter);
    UIEx::bind(portrait, person.headName, [&portrait, &person](const std::string& file, const std::string&) {
        portrait.setFile(core::ImageSource(file));
        person.checkHeadAndDownload();
    });
    // The big head wins: its file once it has come, and the default head of the sex until then.
    person.setHeadUrl(row.simg);
    person.setHeadUrl(row.bimg);
    person.setSex(sexOf(row.sex));
}

void linkRankUser() {
    hall::windowManager().addWindow<RankUserPopu>(hall::windowManager(), kRankUserPopu,
                                                  {.layout = "rankUserLayout", .zOrder = 220, .bgTouchHide = true});
}

} // namespace legacy
