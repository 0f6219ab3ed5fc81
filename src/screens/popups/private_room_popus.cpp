#include "screens/popups/private_room_popus.h"

#include "common/constants.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/state_change.h"
#include "screens/kit/scroll_cue.h"
#include "strings/common.h"
#include "strings/private_table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

constexpr int kMixedTenId = 1006; // the game of a bill that names none
constexpr float kRowHeight = 50;
constexpr std::size_t kFewestRows = 2;
constexpr std::size_t kMostRows = 3;
constexpr float kEscapeLine = 50;
constexpr float kBillNickWidth = 200;
constexpr float kOwnNickWidth = 100;
constexpr auto kRowColour = core::Color::hex(0x9a684d);
constexpr auto kWarningColour = core::Color::hex(0xff0000);
constexpr core::Millis kAutoDisappear = 5000ms;

constexpr float kRowFont = 24;

std::string gameName(int gameId) {
    const BaseGame* game = app().getGame(gameId);
    return game ? game->getName() : std::string();
}

} // namespace

void showBill(ui::ScrollView& list, std::vector<wire::BillRow> rows, const BillStyle& style) {
    std::ranges::stable_sort(rows, std::greater{}, &wire::BillRow::cost);
    list.removeAllChildren();
    const float width = list.getSize().width;
    float y = 0;
    for (const wire::BillRow& row : rows) {
        const core::Color colour = style.colourOf(row.id);
        auto& line = list.add<ui::Node>();
        line.setName("bill_" + std::to_string(row.id));
        line.setSize(width, kRowHeight);
        line.setPos(0, y);
        auto& nick = line.add<ui::Text>("", core::TextOptions{.fontSize = kRowFont, .color = colour});
        ToolKit::formatTextLength(row.nick, nick, style.nickWidth);
        nick.setName("text_nick");
        nick.align(core::kAlignLeft, style.nickX, 0);
        auto& cost = line.add<ui::Text>((row.cost > 0 ? "+" : "") + std::to_string(row.cost),
                                        core::TextOptions{.fontSize = kRowFont, .color = colour});
        cost.setName("text_cost");
        cost.align(core::kAlignRight, style.costInset, 0);
        y += kRowHeight;
    }
    list.setViewLength(y);
}

void PrivateRoomBillPopu::initView(const PrivateRoomBillArgs& args) {
    onClick("btn_confirm", [this] {
        if (dismiss({.direct = true}))
            StateChange::changeState(States::Lobby);
    });
    find("img_bg").setEventTouch({*this, [this](const core::TouchEvent& touch) {
                                      if (touch.action != core::kFingerDown)
                                          return;
                                      const core::Callback<void()> then = m_callback;
                                      if (dismiss({.direct = true}) && then)
                                          then();
                                  }});
    m_topHeight = find("view_top").getSize().height;
    fill(args);
}

void PrivateRoomBillPopu::updateView(const PrivateRoomBillArgs& args) {
    fill(args);
}

void PrivateRoomBillPopu::fill(const PrivateRoomBillArgs& args) {
    m_callback = args.callbackFunc;

    const UserData& user = MyUserData();
    auto& head = find("view_top/img_head");
    head.removeAllChildren();
    head.add<ui::Mask>(core::ImageSource(user.getHeadName()), core::ImageSource("common/head_bg.png"))
        .setSize(head.getSize().width, head.getSize().height);
    ToolKit::formatTextLength(user.getNick(), find<ui::Text>("view_top/text_name"), kOwnNickWidth);
    find<ui::Text>("view_top/text_billTip")
        .setText(STR_PRIVATE_ROOM_BILL_TIP(gameName(args.gameId.value_or(kMixedTenId))));
    find<ui::Text>("view_top/text_money").setText(std::to_string(args.money));
    find<ui::Text>("view_bottom/text_billTitle").setText(STR_PRIVATE_ROOM_BILL_TITLE);
    if (auto* old = find("view_top").getChildByName("view_escape"))
        old->destroy();
    if (args.leaveFlag == 1)
        addEscapeWarning();

    closeUp(args.billList.size(), args.leaveFlag == 1);
    // Past three rows the box scrolls, and its chevron says that more lie below.
    auto& list = find<ui::ScrollViewEx>("view_bottom/sv_bill");
    showBill(list, args.billList, {.nickWidth = kBillNickWidth, .colourOf = [](int) { return kRowColour; }});
    addScrollCue(list);
}

// The popup is as tall as what it shows: the box holds every row up to three and scrolls beyond, so that a room of
// two leaves no empty half, and without the escape warning its line goes too. It stays in the middle of the screen.
void PrivateRoomBillPopu::closeUp(std::size_t rows, bool warning) {
    auto& top = find("view_top");
    auto& list = find<ui::ScrollViewEx>("view_bottom/sv_bill");
    auto& box = find("view_bottom");
    auto& popup = find("img_popuBg");
    const float boxChrome = box.getSize().height - list.getSize().height;
    const float gap = box.getPos().y - top.getPos().y - top.getSize().height;
    const float around = popup.getSize().height - box.getSize().height - top.getSize().height;
    top.setHeight(warning ? m_topHeight : m_topHeight - kEscapeLine);
    list.setHeight(static_cast<float>(std::clamp<std::size_t>(rows, kFewestRows, kMostRows)) * kRowHeight);
    resizeScrollCue(list);
    box.setHeight(list.getSize().height + boxChrome);
    box.setY(top.getPos().y + top.getSize().height + gap);
    popup.setHeight(top.getSize().height + box.getSize().height + around);
}

void PrivateRoomBillPopu::addEscapeWarning() {
    auto& line = find("view_top").add<ui::Node>();
    line.setName("view_escape");
    line.setSize(find("view_top").getSize().width - 100, kEscapeLine);
    line.align(core::kAlignBottomLeft, 100, 0);
    auto& icon = line.add<ui::Image>("privateRoom/icon_espace.png");
    icon.align(core::kAlignLeft);
    auto& warning =
        line.add<ui::Text>(STR_PRIVATE_ROOM_ESCAPE_TIP, core::TextOptions{.fontSize = 22, .color = kWarningColour});
    warning.setName("text_escape");
    warning.align(core::kAlignLeft, icon.getSize().width + 5, 0);
}

namespace {

constexpr std::string_view kFactGap = "        "; // between a fact's name and its value
constexpr int kFacts = 2;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

struct RoomNews {
    std::vector<std::pair<std::string, std::string>> facts; ///< name and value
    std::string rest;
};

// The news gives each of the room's facts on a line of its own, its name and its value eight blanks apart, and then
// its tip: the facts are told apart from the rest, so that they can stand in columns.
RoomNews readNews(std::string_view content) {
    RoomNews news;
    std::string rest;
    for (std::string_view left = content; !left.empty();) {
        const auto end = left.find('\n');
        const std::string_view line = left.substr(0, end);
        left = end == std::string_view::npos ? std::string_view{} : left.substr(end + 1);
        const auto gap = line.find(kFactGap);
        if (gap != std::string_view::npos && !trimmed(line.substr(0, gap)).empty())
            news.facts.emplace_back(trimmed(line.substr(0, gap)), trimmed(line.substr(gap)));
        else
            rest += std::string(line) + "\n";
    }
    news.rest = trimmed(rest);
    return news;
}

} // namespace

void PrivateRoomCreateSucPopu::initView(const PrivateRoomCreateSucArgs& args) {
    m_confirmFunc = args.confirmFunc;
    closeOnClick("btn_close");
    find<ui::Text>("btn_confirm/text_button").setText(args.confirm);
    find<ui::Text>("text_title").setText(args.title);
    // The room's code and time read as a card of two columns, the tip under it.
    RoomNews news = readNews(args.content);
    if (news.facts.size() > kFacts) {
        news.facts.clear();
        news.rest = args.content;
    }
    find("img_facts").setVisible(!news.facts.empty());
    for (int row = 1; row <= kFacts; ++row) {
        const bool shown = row <= static_cast<int>(news.facts.size());
        auto& fact = find("view_fact" + std::to_string(row));
        fact.setVisible(shown);
        if (!shown)
            continue;
        const auto& [name, value] = news.facts[static_cast<std::size_t>(row - 1)];
        fact.find<ui::Text>("text_label").setText(name);
        fact.find<ui::Text>("text_value").setText(value);
    }
    find<ui::TextView>("text_tip").setText(news.rest);
    onClick("btn_confirm", [this] {
        if (!m_confirmFunc) {
            dismiss();
            return;
        }
        // The popup is gone once it has closed at once, so the function is held here.
        const core::Callback<void()> run = m_confirmFunc;
        if (dismiss({.direct = true}))
            run();
    });
}

void PrivateRoomRenewalPopu::initView(const PrivateRoomRenewalArgs& args) {
    m_confirmFunc = args.confirmFunc;
    m_cancelFunc = args.cancelFunc;
    find<ui::TextView>("text_content").setText(args.content);
    find<ui::Text>("view_button/btn_cancel/text_title").setText(STR_EXIT_GAME_CANCEL);
    find<ui::Text>("view_button/btn_confirm/text_title").setText(STR_EXIT_GAME_CONFIRM);
    onClick("btn_cancel", [this] { answer(m_cancelFunc); });
    onClick("btn_confirm", [this] { answer(m_confirmFunc); });
    closeOnClick("btn_close");
    find<ui::Text>("text_count")
        .setText("X" + std::to_string(MyUserData().getPropNum(common::kIDPrivateRoomCard).value_or(0)));
    if (args.autoDisappear)
        m_disappear = find("img_bg").after(kAutoDisappear, [this] { dismiss(); });
}

// Only the first answer counts: a second tap while the popup is still closing must not spend another card.
void PrivateRoomRenewalPopu::answer(core::Callback<void()>& chosen) {
    const core::Callback<void()> run = std::exchange(chosen, {});
    m_confirmFunc = {};
    m_cancelFunc = {};
    if (run)
        run();
    // An answer in the middle of the opening closes at once, since the animation would refuse it.
    if (!dismiss())
        dismiss({.direct = true});
}

} // namespace screens
