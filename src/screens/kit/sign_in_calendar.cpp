/*
 * Draws a sign-in calendar into the host's controls and carries out the signing. The user's
 * sign-in record feeds the header, the day cells and the scroll position; a tap on today's cell or
 * on the confirm button sends the request through sign(). The answer comes back to
 * onSetHallAttendence(), which marks the day, credits the prize and starts the reward's flight,
 * and afterFlight() ends the visit. The record is shared by the open calendars, and its hasSigned
 * flag keeps the prize from being credited twice.
 */
#include "screens/kit/sign_in_calendar.h"

#include "common/image_number.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/game_window.h"
#include "hall/shell/messages.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/reward_flight.h"
#include "strings/sign_in.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace screens {

using namespace hall;

namespace {

constexpr core::Vec2 kFlightEnd{100, 50};
constexpr base::Color kTitleColour{0xff, 0xff, 0xff};
constexpr base::Color kDaysColour{0xff, 0xd7, 0x5e};
constexpr base::Color kLinkColour{0x9f, 0xe8, 0xff};

const char* atlasName() {
    return "pintu/attendence";
}

// Only these three prize types have pictures, and the type's number is part of the file name.
// Callers take an empty result as the sign to hide the picture or to skip the flight.
std::optional<core::ImageSource> pictureOf(PrizeType type, const char* kind) {
    if (type != PrizeType::Chips && type != PrizeType::ChipsAndProps && type != PrizeType::CashPoints)
        return std::nullopt;
    return core::atlas(atlasName())[fmt::format("attendence.{}_{}.png", kind, int(type))];
}

constexpr float kDigitOverlap = -2;

void addAmount(core::DrawingBase& row, std::int64_t amount, core::Align side) {
    auto& number = row.add<common::ImageNumber>(common::digitsOf(atlasName(), "attendence.number."));
    // The digits' pictures carry a margin for their edge; drawn that much closer, chips and props fit side by side
    // in the activity centre's smaller cells.
    number.setNumber(formatNumber(amount), kDigitOverlap);
    number.setAlign(side);
}

// The file must be set before the size is read, since getResSize() is to measure the new picture.
void setNatural(ui::Image& image, const core::ImageSource& picture) {
    image.setFile(picture);
    image.setSize(image.getResSize());
}

// Editable access to the shared record: what is written through it is what the other calendars
// read.
std::optional<SignIn>& record() {
    return MyUserData().attendenceReward.edit();
}

} // namespace

// Cuts the text by its length, so it expects an amount of 0 or more: 1999 gives x1k, 1234567 gives
// x1m, and 2500000000 gives x2500m, as there is no step above m.
std::string formatNumber(base::Chips amount) {
    const std::string digits = std::to_string(amount);
    if (digits.size() <= 3)
        return "x" + digits;
    if (digits.size() <= 6)
        return "x" + digits.substr(0, digits.size() - 3) + "k";
    return "x" + digits.substr(0, digits.size() - 6) + "m";
}

// With signNum 3, today is day 4: days 1 to 3 give 3, day 4 gives 2 and day 5 gives 1.
int dayState(int signNum, int day) {
    const int today = signNum + 1;
    return day < today ? 3 : day == today ? 2 : 1;
}

// The answer handler keeps `this`, so the calendar must stay at one address once it is made.
SignInCalendar::SignInCalendar(GameWindow& host, std::string cellLayout)
    : m_host(host), m_cellLayout(std::move(cellLayout)) {
    onAnswer(host, WebCommand::SET_HALL_ATTENDENCE, [this](const WebAnswer& answer) { onSetHallAttendence(answer); });
}

// Works without a sign-in record too: the second tip then gets an empty text and the title shows 0
// days.
void SignInCalendar::initHeader() {
    const auto& signIn = MyUserData().getAttendenceReward();
    auto& link = m_host.find<ui::Button>("btn_fb");
    auto& caption =
        link.add<ui::Text>(std::string(STR_ATTENDENCE_TO_FB_LOGIN),
                           core::TextOptions{.fontName = "underline", .fontSize = 26, .color = kLinkColour});
    caption.setAlign(core::kAlignCenter);
    // The button takes the caption's size, so its area follows the length of the text.
    link.setSize(caption.getSize());
    link.setOnClick({m_host, [this] {
                         m_host.dismiss({.direct = true});
                         nativeEvent().logout();
                         core::dispatch(message::Logout{});
                     }});
    m_host.find<ui::Text>("text_tips2").setText(STR_ATTENDENCE_TIPS2(signIn ? signIn->override : std::string()));
    m_host.find<ui::Text>("text_tips1").setText(STR_ATTENDENCE_TIPS1);
    drawTitle(signIn ? signIn->signNum : 0);
}

// Runs again after a signing, so the old text is removed first; otherwise the two titles would lie
// on top of each other.
void SignInCalendar::drawTitle(int days) {
    auto& title = m_host.find("view_title");
    title.removeAllChildren();
    ToolKit::formatRichText(title, STR_ATTENDENCE_DAYS, days, {26, kTitleColour}, {30, kDaysColour});
}

// Makes the cells first, because their height and number decide the margin, then places them and
// scrolls to today. Cells are added without clearing the view, so call it once per screen.
void SignInCalendar::initRewards() {
    const auto& signIn = MyUserData().getAttendenceReward();
    auto& confirm = m_host.find<ui::Button>("btn_confirm");
    // A sign-in on its way, or done, leaves the button greyed as well as deaf.
    confirm.setOnClick({m_host, [this, &confirm] {
                            confirm.setEnable(false);
                            confirm.setIsGray(true, true);
                            sign();
                        }});
    auto& view = m_host.find<ui::ScrollViewEx>("sv_attendence");
    // Without the days there is nothing to sign for.
    if (auto* well = view.getParent())
        showEmptyNote(*well, !signIn, STR_ATTENDENCE_NONE.text());
    if (!signIn) {
        confirm.setIsGray(true);
        return;
    }
    const int today = signIn->signNum + 1;
    std::vector<core::DrawingBase*> cells;
    for (int day = 1; day <= int(signIn->prizes.size()); ++day) {
        auto& cell = initRewardItem(signIn->prizes[std::size_t(day - 1)], dayState(signIn->signNum, day), day);
        cells.push_back(&cell);
        // Stays null when today lies past the last prize, as when the whole run is signed.
        if (day == today)
            m_today = &cell;
    }
    const float cellHeight = cells.empty() ? 0 : cells.front()->getSize().height;
    // Rounded up: 30 days give (30 + 6) / 7 = 5 rows.
    const int rows = (int(cells.size()) + kCellsInRow - 1) / kCellsInRow;
    // A calendar shorter than its frame stands in the frame's middle rather than leaving a band under it.
    const float margin = std::max(0.0f, (view.getSize().height - cellHeight * float(rows)) / 2);
    // The index counts from 0: k = 9, day 10, lands in column 2 of row 1.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto column = float(k % kCellsInRow);
        const auto row = float(k / kCellsInRow);
        cells[k]->setPos(column * (cells[k]->getSize().width + kCellGap), margin + row * cellHeight);
    }
    // Both margins count, so a short calendar is exactly as long as its frame: three rows of 100
    // in a frame of 500 have margins of 100 and a length of 500.
    view.setViewLength(cellHeight * float(rows) + 2 * margin);
    // The row above today's at the top, as far as the run goes.
    const int firstOfRow = kCellsInRow * ((today - 1) / kCellsInRow);
    if (firstOfRow >= 1 && firstOfRow <= int(signIn->prizes.size())) {
        const int rowsAbove = (firstOfRow - 1) / kCellsInRow;
        const double rowAbove = double(cellHeight) * rowsAbove;
        // Capped at the distance to the content's end; a calendar that fits its frame gives 0 and
        // stays put.
        view.scrollWithDistance(-std::min(rowAbove, view.getViewLength() - double(view.getSize().height)));
    }
    // Set only when the cells exist; until then an answer that succeeds changes nothing here.
    m_built = true;
}

// Builds one day's cell from the layout and leaves its placing to initRewards(). The state picks
// the stamps and frames, and only today's cell can be tapped.
core::DrawingBase& SignInCalendar::initRewardItem(const DayPrize& prize, int state, int day) {
    auto& view = m_host.find<ui::ScrollViewEx>("sv_attendence");
    auto& cell = view.addChild(ui::SceneLoader::load(common::hallLayout(m_cellLayout)));
    auto& button = cell.find<ui::Button>("btn_bg");
    button.enableShow(false);
    button.setEnable(state == 2);
    cell.find("img_attended").setVisible(state == 3);
    cell.find("img_rewarded").setVisible(state == 3);
    cell.find("img_unattended").setVisible(state != 3);
    cell.find("img_choose").setVisible(state == 2);
    if (state == 2)
        button.setOnClick({cell, [this] { sign(); }});
    cell.find<ui::Text>("text_sequence").setText(std::to_string(day));

    // Money and props take opposite sides when a day gives both; a single amount stands at the
    // right.
    auto& count = cell.find("view_count");
    if (prize.type == PrizeType::Chips)
        addAmount(count, prize.money, core::kAlignRight);
    if (prize.type == PrizeType::ChipsAndProps) {
        addAmount(count, prize.money, core::kAlignLeft);
        addAmount(count, prize.props, core::kAlignRight);
    }
    if (prize.type == PrizeType::CashPoints)
        addAmount(count, prize.diamond, core::kAlignRight);
    auto& reward = cell.find<ui::Image>("img_reward");
    auto& name = cell.find<ui::Image>("img_name");
    const auto rewardPicture = pictureOf(prize.type, "icon");
    // A signed day's stamp stands where its picture was: a tall one, as the gift's bow, would show round it.
    reward.setVisible(rewardPicture.has_value() && state != 3);
    name.setVisible(rewardPicture.has_value());
    if (rewardPicture) {
        setNatural(reward, *rewardPicture);
        // pictureOf() decides by type alone, so a type that has an icon has a name picture as
        // well.
        setNatural(name, *pictureOf(prize.type, "name"));
    }
    return cell;
}

// The cell and the confirm button both lead here, so more than one request may be sent for a day;
// onSetHallAttendence() copes with the repeated answers.
void SignInCalendar::sign() {
    httpModule().execute(WebCommand::SET_HALL_ATTENDENCE, base::Json::object(), Earlier::Keep);
}

void SignInCalendar::onSetHallAttendence(const WebAnswer& answer) {
    // A failed request gives the confirm button back, so that the user can try again.
    if (!answer.ok()) {
        auto& confirm = m_host.find<ui::Button>("btn_confirm");
        confirm.setEnable(true);
        confirm.setIsGray(false);
        return;
    }
    auto& signIn = record();
    if (!m_built || !signIn)
        return;
    // Every open calendar hears the answer, and a repeated request is answered too: the day pays once, to the
    // first screen that sees the record turn signed.
    const bool first = !signIn->hasSigned;
    signIn->hasSigned = true;
    // signNum itself is not raised here, so the title adds the new day, and a repeated answer
    // still finds the same cell and prize.
    drawTitle(signIn->signNum + 1);
    const int today = signIn->signNum + 1;
    if (!m_today || today > int(signIn->prizes.size()))
        return;
    core::DrawingBase& cell = *m_today;
    cell.find("img_attended").setVisible(true);
    cell.find("img_rewarded").setVisible(true);
    cell.find("img_reward").setVisible(false);
    cell.find("img_unattended").setVisible(false);
    cell.find<ui::Button>("btn_bg").setEnable(false);
    // A copy, so the steps below do not depend on the record while messages go out and the user's
    // data changes.
    const DayPrize prize = signIn->prizes[std::size_t(today - 1)];
    if (first && (prize.type == PrizeType::Chips || prize.type == PrizeType::ChipsAndProps)) {
        core::dispatch(message::showAddMoneyAnim{prize.money});
        MyUserData().addMoney(prize.money, true);
        if (prize.type == PrizeType::ChipsAndProps)
            MyUserData().addProp(prize.props);
    }
    // A repeated answer has only brought the cell and title up to date; the flight and the closing
    // belong to the first.
    if (!first)
        return;
    const auto picture = pictureOf(prize.type, "icon");
    if (!picture) {
        afterFlight();
        return;
    }
    // The picture in the cell is hidden by now, but it still gives the flight its start and size.
    flyReward(m_host.root(), *picture, cell.find("img_reward"), m_host.find("img_bg"), kFlightEnd,
              {m_host, [this] { afterFlight(); }});
}

// A visitor stays on the screen and is shown the login link in place of the confirm button; for
// anyone else the screen closes.
void SignInCalendar::afterFlight() {
    if (MyUserData().getUserType() == common::UserType::Visitor) {
        m_host.find("view_fb").setVisible(true);
        m_host.find("btn_confirm").setVisible(false);
    } else {
        m_host.dismiss();
    }
}

} // namespace screens
