#include "screens/popups/share_popu.h"

#include "base/json.h"
#include "common/toolkit.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "strings/share.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace screens {

using namespace hall;
using namespace std::chrono_literals;

namespace {

constexpr float kIconGap = 10;   ///< between a reward's picture and its amount
constexpr float kRewardGap = 48; ///< between the chips and the props

enum class Count { None, Day, Millionaire, Multimillionaire };

struct ShareKind {
    common::StringId content;
    std::string_view picture;
    std::string_view badge;
    Count count;
};

const std::array kKinds{
    ShareKind{STR_SHARE_MULTIMILLIONAIRE, "images/tl/feed/multimillionaire_v1.jpg", "share_multimillionaire",
              Count::Multimillionaire},
    ShareKind{STR_SHARE_MILLIONAIRE, "images/tl/feed/millionaire_v1.jpg", "share_millionaire", Count::Millionaire},
    ShareKind{STR_SHARE_THREE_BOARD, "images/tl/feed/three_board_v2.jpg", "share_threeboard", Count::Day},
    ShareKind{STR_SHARE_HIT_150, "images/tl/feed/threespecial_v1.jpg", "share_hit150", Count::Day},
    ShareKind{STR_SHARE_UPGRADE, "images/tl/feed/upgrade_v1.jpg", "share_upgrade", Count::None},
    ShareKind{STR_SHARE_MAKHOS, "images/tl/feed/makhos_share_v2.jpg", "share_threeboard", Count::None},
};

const ShareKind* findKind(const common::StringId& content) {
    for (const auto& kind : kKinds) {
        if (kind.content == content)
            return &kind;
    }
    return nullptr;
}

// Every feat but a new level counts towards the day's shares; the milestones are shown once per phone and kind of
// account.
void countShare(Count count) {
    if (count == Count::None)
        return;
    auto& setting = gameSetting();
    const bool guest = MyUserData().getUserType() == common::UserType::Visitor;
    if (guest)
        setting.setShareTimesGuest(setting.getShareTimesGuest() + 1);
    else
        setting.setShareTimesFb(setting.getShareTimesFb() + 1);
    if (count == Count::Millionaire)
        guest ? setting.setMillionaireGuest(1) : setting.setMillionaireFb(1);
    if (count == Count::Multimillionaire)
        guest ? setting.setMultimillionaireGuest(1) : setting.setMultimillionaireFb(1);
}

} // namespace

// Each edition shares its own page; an unknown one shares the hall's, the first of the list.
std::string shareLink() {
    if (const EditionSetting* edition = phpManager().edition())
        return edition->shareLink;
    const auto& editions = settings().editions;
    return editions.empty() ? std::string() : editions.front().shareLink;
}

void SharePopu::initView(const ShareArgs& args) {
    closeOnClick("btn_close");
    // Opened with nothing to share, the popup is only a frame that a touch closes.
    if (args.content.name().empty())
        return;
    app().postFrontStaticstics("shareShow");
    const std::string text = args.content.format(args.strParam);
    const ShareKind* kind = findKind(args.content);
    if (kind)
        find(kind->badge).setVisible(true);
    countShare(kind ? kind->count : Count::None);
    gameSetting().save();

    onClick("btn_facebook", [this, args] { onShare(args); });
    find<ui::Text>("text_title").setText(STR_SHARE);
    if (args.content == STR_SHARE_UPGRADE) {
        showReward(args, text);
    } else {
        find("share_bgOuter").setVisible(false);
        find("share_bgInner").setVisible(true);
        find("btn_facebook").setPos(0, 65);
        find<ui::TextView>("text_shareContent").setText(text);
    }
    m_autoClose = after(7000ms, [this] { dismiss(); });
}

void SharePopu::showReward(const ShareArgs& args, const std::string& text) {
    // The new level, the first value of its text, stands in the badge's star under "LV".
    if (!args.strParam.empty())
        find<ui::Text>("text_badgeLevel").setText(args.strParam.front().text);
    find("share_bgOuter").setVisible(true);
    find("share_bgInner").setVisible(false);
    find("btn_facebook").setPos(0, 25);
    find<ui::TextView>("text_upgradeContent").setText(text);
    if (!args.reward)
        return;
    find<ui::Text>("text_addChip").setText("+" + ToolKit::skipMoney(args.reward->chips));
    auto& chips = find("view_chip");
    const float chipsWidth = packRewardRow(chips, "img_chip", "text_addChip");
    if (args.reward->props != 0) {
        find<ui::Text>("text_addExpression").setText("+" + std::to_string(args.reward->props));
        // The two amounts stand together in the middle of the box, whatever their lengths.
        auto& props = find("view_expression");
        const float propsWidth = packRewardRow(props, "img_prop", "text_addExpression");
        const float left = -(chipsWidth + kRewardGap + propsWidth) / 2;
        chips.setPos(left + chipsWidth / 2, 0);
        props.setPos(left + chipsWidth + kRewardGap + propsWidth / 2, 0);
    } else {
        find("view_expression").setVisible(false);
        chips.setPos(0, 0);
    }
}

/// Sets the picture and the amount of a reward side by side in the middle of their view, and gives their width.
float SharePopu::packRewardRow(core::DrawingBase& row, std::string_view picture, std::string_view amount) {
    auto& icon = row.find(picture);
    auto& text = row.find<ui::Text>(amount);
    const float textWidth = std::min(text.getTextSize().width, text.getSize().width);
    const float width = icon.getSize().width + kIconGap + textWidth;
    const float left = (row.getSize().width - width) / 2;
    icon.setPos(left, icon.getPos().y);
    text.setPos(left + icon.getSize().width + kIconGap, text.getPos().y);
    return width;
}

void SharePopu::onShare(const ShareArgs& args) {
    dismiss({.direct = true});
    const ShareKind* kind = findKind(args.content);
    base::Json& record = nativeEvent().shareWin();
    record.set("name", args.content.format(args.strParam));
    record.set("picture", kind ? settings().pictureHost + std::string(kind->picture) : std::string());
    record.set("link", shareLink());
    record.set("from", "gameShare");
    if (!record.has("caption"))
        record.set("caption", STR_SHARE_CAPTION.text());
    nativeEvent().share(record);
    app().postFrontStaticstics("shareClick");
}

} // namespace screens
