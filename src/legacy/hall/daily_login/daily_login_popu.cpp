/*
 * Shows a six-day login calendar and claims today's reward. The popup opens with the days before
 * today marked; confirm marks today at once and sends the claim, and onClaimed either takes the
 * money or removes the mark again. m_claim guards that exchange, while m_days and m_awards feed
 * both the marks and the tip. The Fixed kind uses the built-in rewards and shows a tip, and the
 * FromData kind uses the rewards it is opened with and hides it.
 */
#include "legacy/hall/daily_login/daily_login_popu.h"

#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/legacy.h"
#include "strings/share.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace legacy {

namespace {

constexpr core::Color kReachedCaption{0xFF, 0xCD, 0x24};

std::string dayName(std::string_view kind, int day) {
    return fmt::format("{}{}", kind, day);
}

// Adds the first `day` rewards, and 0 gives 0. The index is not checked, so a caller must not pass
// more than kCalendarDays; tipOf keeps to that.
base::Chips sumTo(const Awards& awards, int day) {
    base::Chips sum = 0;
    for (int d = 0; d < day; ++d)
        sum += awards[d];
    return sum;
}

/// Today's total counts today (`after`) or stops the day before.
std::optional<LoginTip> tipOf(const Awards& awards, int day, bool after) {
    if (day < 1)
        return std::nullopt;
    // For a guest on day 3 the reward is 80'000, and the total is 225'000 with today counted or
    // 145'000 without it.
    if (day <= kCalendarDays)
        return LoginTip{awards[day - 1], std::to_string(day), sumTo(awards, after ? day : day - 1)};
    // Past the calendar each day earns the last reward again. For a guest on day 8 that is 2 *
    // 100'000 plus the six days' 500'000, so 700'000 with today. Without today the sum stops one
    // day short, which takes off one last reward and gives 600'000.
    const base::Chips last = awards[kCalendarDays - 1];
    return LoginTip{last, "6+",
                    (day - kCalendarDays) * last + sumTo(awards, after ? kCalendarDays : kCalendarDays - 1)};
}

} // namespace

std::optional<LoginTip> tipAfter(const Awards& awards, int day) {
    return tipOf(awards, day, true);
}

std::optional<LoginTip> tipBefore(const Awards& awards, int day) {
    return tipOf(awards, day, false);
}

const Awards& fixedAwards(bool guest) {
    // Static, because the function returns a reference that must stay valid after the call.
    static constexpr Awards kGuest{70'000, 75'000, 80'000, 85'000, 90'000, 100'000};
    static constexpr Awards kOthers{120'000, 130'000, 140'000, 150'000, 160'000, 180'000};
    return guest ? kGuest : kOthers;
}

DailyLoginPopu::DailyLoginPopu(std::string_view layout, Kind kind) : Popup(layout), m_kind(kind) {
    core::listen<ShareLoginReward>(*this, [this] { shareLoginReward(); });
    hall::onAnswer(*this, hall::WebCommand::GET_LOGIN_REWARD,
                   [this](const hall::WebAnswer& answer) { onClaimed(answer); });
}

void DailyLoginPopu::initView(const hall::DailyLoginArgs& args) {
    m_days = args.days;
    const bool guest = hall::MyUserData().getUserType() == common::UserType::Visitor;
    // When the FromData kind is opened without rewards, the calendar is drawn with zeros.
    m_awards = m_kind == Kind::Fixed ? fixedAwards(guest) : args.awards.value_or(Awards{});

    closeOnClick("btn_close");
    onClick("btn_share", [this] { onShare(); });
    onClick("btn_confirm", [this] { confirm(); });

    find<ui::Text>("btn_share/text_title").setText(STR_SHARE);
    find<ui::Text>("btn_confirm/text_title").setText(STR_EXIT_GAME_CONFIRM);
    find<ui::Text>("continuous_title").setText(STR_CONTINUOUS_LOGIN);
    const common::StringId titles[] = {STR_FIRST_DAY, STR_SECOND_DAY, STR_THIRD_DAY,
                                       STR_FOUR_DAY,  STR_FIVE_DAY,   STR_SIX_DAY};
    for (int day = 1; day <= kCalendarDays; ++day)
        find<ui::Text>(dayName("title", day)).setText(titles[day - 1]);

    if (m_kind == Kind::FromData)
        find("text_tip").setVisible(false);
    // Today is not collected yet, so on day 3 only days 1 and 2 are marked here; confirm adds the
    // third.
    if (m_days)
        markDays(*m_days - 1);
    if (m_kind == Kind::Fixed && m_days)
        showTip(tipBefore(m_awards, *m_days));
    for (int day = 1; day <= kCalendarDays; ++day) {
        if (m_kind == Kind::FromData) {
            setNumber(find(dayName("view", day) + "1"), m_awards[day - 1]);
            continue;
        }
        // The older calendar draws both kinds of account's rewards, and shows the player's.
        for (const bool forGuest : {true, false}) {
            auto& amount = find(dayName("view", day) + (forGuest ? "1" : "2"))
                               .add<ui::Text>("+" + ToolKit::skipMoney(fixedAwards(forGuest)[day - 1]),
                                              core::TextOptions{.fontSize = 26.0F, .color = kReachedCaption});
            amount.align(core::kAlignCenter, 0, 0);
        }
    }
}

// Marks every day up to `day`: 0 marks none, and anything above six marks them all. A day not
// reached only loses its tick here; its picture and caption are put back by unmarkDay.
void DailyLoginPopu::markDays(int day) {
    for (int d = 1; d <= kCalendarDays; ++d) {
        const bool reached = day >= d;
        find(dayName("yes", d)).setVisible(reached);
        if (reached) {
            find<ui::Image>(dayName("daily", d)).setFile(fmt::format("lobby/dailylogin/reward_{}.png", d));
            find<ui::Text>(dayName("title", d)).setColor(kReachedCaption);
        }
    }
    if (m_kind == Kind::Fixed) {
        const bool guest = hall::MyUserData().getUserType() == common::UserType::Visitor;
        for (int d = 1; d <= kCalendarDays; ++d) {
            find(dayName("view", d) + "1").setVisible(guest);
            find(dayName("view", d) + "2").setVisible(!guest);
        }
    }
}

void DailyLoginPopu::confirm() {
    // One claim at a time: a second tap before the answer would be refused as taken and unmark a day that was paid.
    if (m_claim != Claim::Open)
        return;
    // Set before the request goes out, so a further tap finds the claim no longer open.
    m_claim = Claim::Sent;
    // Today is marked before the answer is known. Without a day number there is nothing to mark,
    // but the claim is still sent.
    if (m_days) {
        markDays(*m_days);
        if (m_kind == Kind::Fixed)
            showTip(tipAfter(m_awards, *m_days));
    }
    hall::httpModule().execute(hall::WebCommand::GET_LOGIN_REWARD, base::Json::object());
}

void DailyLoginPopu::onClaimed(const hall::WebAnswer& answer) {
    if (answer.ok()) {
        // Nothing sets the state back from Paid, so this popup sends no further claim.
        m_claim = Claim::Paid;
        hall::answers::takeMoney(answer.data());
        return;
    }
    // Reopened first, even when there is no day to unmark, so that the player can try again.
    m_claim = Claim::Open;
    if (!m_days)
        return;
    // The reward was not given: today is not collected after all.
    unmarkDay(*m_days);
    if (m_kind == Kind::Fixed)
        showTip(tipBefore(m_awards, *m_days));
}

void DailyLoginPopu::unmarkDay(int day) {
    if (day < 1 || day > kCalendarDays)
        return; // past the sixth day every day was marked before today
    // Takes back the three things markDays did for this day: the tick, the picture and the
    // caption's colour.
    find(dayName("yes", day)).setVisible(false);
    find<ui::Image>(dayName("daily", day)).setFile(fmt::format("lobby/dailylogin/day_{}.png", day));
    find<ui::Text>(dayName("title", day)).setColor(core::Color{0xFF, 0xFF, 0xFF});
}

// Adds a new number to the node at each call and replaces none, so it is meant to run once per
// node. The map needs a glyph for the plus sign because the text begins with it.
void DailyLoginPopu::setNumber(core::DrawingBase& node, base::Chips value) {
    common::CharacterMap glyphs;
    for (char c = '0'; c <= '9'; ++c)
        glyphs[c] = fmt::format("lobby/resultnumber/{}.png", c);
    glyphs['+'] = std::string("lobby/resultnumber/+.png");
    auto& number = node.add<common::ImageNumber>(std::move(glyphs));
    number.setNumber("+" + std::to_string(value));
    number.align(core::kAlignCenter, 0, 0);
}

void DailyLoginPopu::showTip(const std::optional<LoginTip>& tip) {
    // Without a tip the text stays as it was.
    if (tip)
        find<ui::Text>("text_tip")
            .setText(STR_LOGIN_REWARD(ToolKit::skipMoney(tip->reward), tip->day, ToolKit::skipMoney(tip->total)));
}

// Swaps the confirm button for the share and close buttons when the ShareLoginReward event
// arrives.
void DailyLoginPopu::shareLoginReward() {
    find("btn_close").setVisible(true);
    find("btn_share").setVisible(true);
    find("btn_confirm").setVisible(false);
    hall::app().postFrontStaticstics("shareShow");
}

void DailyLoginPopu::onShare() {
    // The popup is dismissed first; what follows uses only the hall's shared services and none of
    // the popup's own members.
    dismiss();
    // This is a reference to the bridge's own record, so the two fields set below are written into
    // it directly.
    base::Json& record = hall::nativeEvent().shareWin();
    const std::string& game = hall::phpManager().getGameName();
    record.set("name", STR_SHARE_LOGIN_REWARD(hall::MyUserData().getNick(), game, game));
    record.set("picture", hall::settings().pictureHost + "images/login_reward.png");
    hall::nativeEvent().share(record);
}

void linkDailyLogin() {
    using namespace hall;
    // Both windows share one layout and one depth, and differ only in their class and tag.
    windowManager().addWindow<DailyLoginPopu>(windowManager(), kDailyLoginPopu,
                                              {.layout = "dailyLoginLayout", .zOrder = 288});
    windowManager().addWindow<DailyLoginPopuBak>(windowManager(), kDailyLoginPopuBak,
                                                 {.layout = "dailyLoginLayout", .zOrder = 288});
}

} // namespace legacy
