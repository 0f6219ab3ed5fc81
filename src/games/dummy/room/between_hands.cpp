#include "games/dummy/room/between_hands.h"

#include "common/sound_players.h"
#include "common/toolkit.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/sounds.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "strings/dummy/room.h"
#include "strings/dummy/seating.h"
#include "table/seat_views.h"
#include "table/table.h"
#include "table/widgets/countdown.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <utility>

namespace dummy {

using namespace strings::dummy;

namespace {

constexpr int kStartGrowSlot = 1;
constexpr int kStartFadeSlot = 2;
constexpr int kStartRiseSlot = 3;
/// Seconds before the time to say ready runs out at which a popup over the panel is pointed out a second time.
constexpr int kLastReminder = 5;
constexpr core::Millis kCoverCheck = 250ms;

} // namespace

BetweenHands::BetweenHands(Table& table, table::SeatViews& seats) : m_table(table), m_seats(seats) {
    m_table.screen.onClick("btn_ready", [this] {
        table::send(ReadyReq{});
        saidReady();
    });
}

void BetweenHands::showReady(int seconds) {
    if (Player* me = m_table.seats.getMyPlayer()) {
        me->setBeReady(false).setReadyTime(std::max(0, seconds));
        m_seats.countDownToReady(me->getSeatId(), me->getReadyTime());
        m_readyBy = core::runtime().now() + std::chrono::seconds(me->getReadyTime());
    }
    m_seats.showAll();
    // Under the result the panel would show through the shade, its button beneath the result's own clock: it waits
    // for the result to close, while the seat goes on counting.
    if (!hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu))
        showPanel();
}

void BetweenHands::showPanel() {
    auto& screen = m_table.screen;
    screen.find("view_ready").show();
    screen.find("btn_ready").show();
    screen.find<ui::Text>("text_ready_tips").setText(ROOM_ANTE_TIPS(ToolKit::formatChip(m_table.tableId.getAnte())));
    remindIfCovered();
    const auto untilLast = secondsLeft() - kLastReminder;
    m_reminder = untilLast > 0 ? after(std::chrono::seconds(untilLast), [this] { remindIfCovered(); }) : core::Timer{};
}

int BetweenHands::secondsLeft() const {
    const auto left = std::chrono::ceil<std::chrono::seconds>(m_readyBy - core::runtime().now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// A popup opened over the table (the rules, the gift store, the chat) hides the panel while the seat counts down, and
// the server stands up whoever does not say ready: the notice, above every popup, says so while there is time. A
// private room has no such count.
void BetweenHands::remindIfCovered() {
    const Player* me = m_table.seats.getMyPlayer();
    if (!me || me->getBeReady() || m_table.room.isPrivate() || !m_table.screen.find("view_ready").getVisible() ||
        secondsLeft() <= 0 || !covered())
        return;
    // The result's detail fills the screen to its top edge, where the notice would lie over the first names: there
    // only the last reminder is given.
    if (hall::windowManager().containsWindowByTag(WindowTag::ResultDetailPopu) && secondsLeft() > kLastReminder)
        return;
    m_reminderText = STR_READY_UNDER_POPUP(secondsLeft());
    effects::AlarmTip::play(m_reminderText);
    // It asks the player to close the popup: once nothing covers the panel, or the player is ready, it goes.
    m_uncovered = every(kCoverCheck, [this] {
        if (m_reminderText.empty() || (covered() && m_table.screen.find("view_ready").getVisible()))
            return;
        effects::AlarmTip::stopShowing(m_reminderText);
        m_reminderText.clear();
    });
}

// The result, which hides the panel while it is up, says nothing of it: closing, it gives the panel back.
bool BetweenHands::covered() const {
    return std::ranges::any_of(hall::windowManager().getVisibleTb(), [](const hall::GameWindow* window) {
        return window->tag() != hall::AnyTag(WindowTag::GameResultPopu);
    });
}

void BetweenHands::resultClosed() {
    const Player* me = m_table.seats.getMyPlayer();
    if (me && !me->getBeReady() && !m_table.hasGamePlaying)
        showPanel();
}

void BetweenHands::saidReady() {
    if (m_table.seats.getMySeatId() == 0)
        return;
    hideReady();
}

void BetweenHands::hideReady() {
    m_reminder = {};
    if (!m_reminderText.empty())
        effects::AlarmTip::stopShowing(std::exchange(m_reminderText, {}));
    m_uncovered = {};
    m_table.screen.find("view_ready").hide();
}

void BetweenHands::countDown() {
    auto& stage = m_table.screen.find("view_start");
    stage.removeAllChildren();
    stage.show();
    std::vector<std::string> count;
    for (const char* second : {"1", "2", "3"})
        count.push_back(std::string("dummy/room/anim/start/") + second + ".png");
    stage
        .add<table::Countdown>(std::move(count),
                               core::Callback<void(int)>{*this, [this](int left) { showCount(left); }})
        .align(core::kAlignCenter);
}

void BetweenHands::showCount(int left) {
    common::kEffectPlayer().play(AUDIO::GAME_START_TIMER);
    if (left > 0)
        return;
    auto& stage = m_table.screen.find("view_start");
    stage.removeAllChildren();
    auto& start = stage.add<ui::Image>("dummy/room/anim/start/start.png");
    start.setName("img_start");
    start.align(core::kAlignCenter);
    start.addPropScale(
        kStartGrowSlot,
        {.duration = 800ms, .from = 0.7, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::BounceOut});
    // Then it rises and fades away, while the cards are dealt.
    start.addPropTransparency(kStartFadeSlot, {.duration = 1200ms, .delay = 800ms, .from = 1, .to = 0});
    start.addPropTranslate(kStartRiseSlot, {.duration = 1200ms, .delay = 800ms, .to = {0, -60}});
    m_startClock = after(2000ms, [this] { hideCount(); });
}

void BetweenHands::hideCount() {
    m_startClock = {};
    auto& stage = m_table.screen.find("view_start");
    stage.removeAllChildren();
    stage.hide();
}

} // namespace dummy
