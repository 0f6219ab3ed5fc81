/*
 * Fills a list of rows that each offer a way back to chips, and keeps the visible ones stacked
 * without gaps. initView sets the first texts, sends the requests and wires the buttons; answers
 * and hall messages come later and change a row's text or visibility. A change of visibility has
 * to be followed by restack, which sets the rows' positions and the scroll length. The shop row
 * depends on two answers in turn: chooseChannel needs the channels, then the chip list of the
 * chosen one, and only then calls showOffer.
 */
#include "screens/popups/bankrupt_popu.h"

#include "base/json.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/pay/pay.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/scroll_cue.h"
#include "strings/bankrupt.h"
#include "strings/lobby.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

namespace screens {

using namespace hall;

namespace {

constexpr float kRowHeight = 110;
constexpr base::Chips kDefaultCallbackReward = 1000;
constexpr int kTaskRewardGrant = 7; // the task that pays the grant when the popup is opened with state 0
constexpr std::array<int, 2> kPreferredChannels{240, 741};
constexpr const char* kOfferIcon = "shop.chip_6.png";
// The order here is the order on the screen from top to bottom, because restack walks this array.
constexpr std::array<const char*, 5> kRows{"img_relief", "img_shop", "img_invite", "img_callback", "img_help"};

std::string withCommas(base::Chips chips) {
    std::string digits = std::to_string(chips);
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4
    // and then at 1, which gives 1,234,567. For a negative number the loop stops at 1, so -123
    // does not turn into -,123.
    for (auto at = static_cast<int>(digits.size()) - 3; at > (chips < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

} // namespace

void BankruptPopu::initView(const BankruptArgs& args) {
    m_args = args;
    core::listen<message::hallBankruptTag>(*this,
                                           [this](const message::hallBankruptTag& tag) { showGrant(tag.amount); });
    // This message carries no amount, so it takes the grant row away.
    core::listen<message::hallBankrupt>(*this, [this] { showGrant(std::nullopt); });
    httpModule().execute(WebCommand::GET_HALL_BANKRUPT_TAG, {{"gameSid", args.gameId}, {"level", args.level}},
                         Earlier::Keep);
    httpModule().execute(WebCommand::GET_FB_CALLBACK_REWARD_CFG);
    onGoodAnswer(*this, WebCommand::GET_FB_CALLBACK_REWARD_CFG, [this](const base::Json& data) {
        setCallbackText(data["perReward"].toInt64().value_or(kDefaultCallbackReward), "2)" + data["msg"].asText());
    });

    find<ui::Text>("button_text3").setText(STR_GET_BROKEN);
    find<ui::Text>("button_text1").setText(STR_NOW_GO);
    const auto& user = MyUserData();
    find<ui::TextView>("content1")
        .setText(
            STR_INVITE_INFO(ToolKit::skipMoney(user.getInvitemoney()), ToolKit::skipMoney(user.getSuccessmoney())));
    // Zero holds the place until a hallBankruptTag message brings the amount to showGrant.
    find<ui::TextView>("content3").setText(STR_BANKRUPT_TIP(ToolKit::skipMoney(0)));
    closeOnClick("btn_close");
    onClick("btn_invite", [this] {
        // The popup closes at once before the next window opens, and the line after it uses no
        // member, since the popup may be gone by then.
        dismiss({.direct = true});
        windowManager().showWindow(WindowTag::FbInvitePopu, WindowStyle::NORMAL);
    });
    onClick("btn_getRelief", [this] {
        // The other branch is reached when the popup was opened with another state and a
        // hallBankruptTag message has since shown the row.
        if (m_args.state == 0)
            httpModule().execute(WebCommand::GET_BROKEN_MONEY, {{"tid", kTaskRewardGrant}}, Earlier::Keep);
        else
            httpModule().execute(WebCommand::GET_HALL_BANKRUPT, {}, Earlier::Keep);
    });
    find("img_relief").setVisible(args.state == 0);

    // The offer: a channel is chosen once the channels, and then its chip list, are known.
    onAnswer(*this, WebCommand::GET_PAY_MODE, [this](const WebAnswer& answer) {
        if (answer.ok())
            chooseChannel();
    });
    onAnswer(*this, WebCommand::GET_PAY_LIST, [this](const WebAnswer& answer) {
        if (answer.ok())
            chooseChannel();
    });
    // Channels that are already known are used directly; otherwise the GET_PAY_MODE answer makes
    // the first choice.
    if (MyPayMode().count() == 0)
        execHttpCmd(WebCommand::GET_PAY_MODE);
    else
        chooseChannel();

    find<ui::TextView>("content_help").setText(STR_ASK_RELIEF_TIPS);
    find("btn_help").find<ui::Text>("button_text").setText(STR_ASK_RELIEF_FROM_FRIEND);
    onClick("btn_help", [this] {
        // Disabled before the request goes out, so that a second tap cannot send it again.
        find<ui::Button>("btn_help").setEnable(false);
        httpModule().execute(WebCommand::GET_BANKRUPT_RELIEF);
    });
    onGoodAnswer(*this, WebCommand::GET_BANKRUPT_RELIEF, [this](const base::Json&) {
        // Help is the last row, so no other row moves, but the scroll length shrinks by one row.
        find("img_help").setVisible(false);
        restack();
    });

    // Shown until a good GET_FB_CALLBACK_REWARD_CFG answer replaces both the reward and the second
    // paragraph.
    setCallbackText(kDefaultCallbackReward, std::string(STR_BANKRUPT_CALLBACK_TIP2));
    find("btn_callback").find<ui::Text>("button_text").setText(STR_FRIEND_CALLBACK);
    onClick("btn_callback", [this] {
        dismiss({.direct = true});
        windowManager().showWindow(WindowTag::FbInvitePopu, {.to = FbInvitePage::Recall});
    });
    restack();
}

void BankruptPopu::setCallbackText(base::Chips perReward, const std::string& second) {
    find<ui::TextView>("content_callback")
        .setText(STR_BANKRUPT_CALLBACK_TIP1(ToolKit::skipMoney(perReward)) + "\n\n" + second);
}

void BankruptPopu::showGrant(std::optional<base::Chips> amount) {
    find("img_relief").setVisible(amount.has_value());
    if (amount)
        find<ui::TextView>("content3").setText(STR_BANKRUPT_TIP(ToolKit::skipMoney(*amount)));
    restack();
}

void BankruptPopu::restack() {
    float y = 0;
    for (const char* name : kRows) {
        auto& row = find(name);
        // A hidden row takes no space: with the grant hidden, img_shop moves up to 0 and
        // img_invite to 110.
        if (!row.getVisible())
            continue;
        row.setY(y);
        y += kRowHeight;
    }
    auto& list = find<ui::ScrollViewEx>("sv_inner");
    list.setViewLength(y);
    // The frame holds four whole rows, and the chevron below them says that more lies below.
    addScrollCue(list);
}

void BankruptPopu::chooseChannel() {
    const auto& channels = MyPayMode();
    if (channels.count() == 0)
        return;
    const PayMode* chosen = nullptr;
    for (const auto& channel : channels) {
        // The order of the channels decides, not that of the preferred ids: with channels 5, 741
        // and 240 the choice is 741.
        if (std::ranges::find(kPreferredChannels, channel->getId()) != kPreferredChannels.end()) {
            chosen = channel.get();
            break;
        }
    }
    if (!chosen)
        chosen = channels.get(1).get();
    // Without a chip list the channel is asked for it once, and the GET_PAY_LIST answer leads back
    // here.
    if (chosen->getPay()) {
        showOffer(*chosen);
        return;
    }
    // A list that came back empty attaches to no channel: asking again would never end.
    if (m_askedChannels.insert(chosen->getId()).second)
        execHttpCmd(WebCommand::GET_PAY_LIST, {{"pmode", chosen->getId()}});
}

void BankruptPopu::showOffer(const PayMode& channel) {
    const auto& goods = *channel.getPay();
    const auto first = goods.get(1);
    if (!first)
        return;
    find<ui::TextView>("content2").setText(fmt::format("{} ({})", withCommas(first->getPchips()), first->getPdesc()));
    find<ui::Text>("button_text2").setText(fmt::format("{}{}", first->getPamount(), first->getCurrency()));
    // The handler runs long after this call, so it holds the id and the offer by value instead of
    // the channel reference.
    onClick("btn_shop", [pmode = channel.getId(), first] {
        app().postFrontStaticstics("bankruptAndBuyCoins");
        MyPay().payOrder(pmode, *first, kOfferIcon);
    });
}

} // namespace screens
