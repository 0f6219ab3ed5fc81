/*
 * Handles the ways a player leaves a table or is refused a seat, mostly by choosing the text and
 * buttons of one shared popup. Confirm buttons that leave run exit(), which tells the server and
 * then returns to the state the room was entered from. Each game adjusts the answers through the
 * public flags, texts and the changeTable callback, which are read when an answer arrives, so they
 * may be set after construction. The free function leaveThen serves a move to another room by
 * polling until the earlier screen is current.
 */
#include "table/stay.h"

#include "core/events.h"
#include "core/logging.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/private_table.h"
#include "strings/table.h"

namespace table {

using namespace hall;
using wire::SitDownCode;

namespace {

// Below this a player who was stood up for too few chips is offered the ways back to chips.
constexpr Chips kBankruptLine = 1000;

// Long enough to be read by one who comes back to the phone; the player keeps watching the table meanwhile.
constexpr core::Millis kIdleNoticeTime = 30s;

// How long a screen may take to come before the next room is given up.
constexpr core::Millis kScreenPoll = 50ms;
// With the 50 ms step this waits about five seconds.
constexpr int kScreenPolls = 100;

// Checks at once, then again after each delay, passing the callback along with one poll fewer.
// When the count reaches 0 and the state still differs, the callback is dropped without a word.
void runWhenShown(States from, std::function<void()> next, int pollsLeft) {
    if (StateChange::currentState() == from) {
        next();
        return;
    }
    if (pollsLeft > 0)
        app().later(kScreenPoll,
                    [from, next = std::move(next), pollsLeft] { runWhenShown(from, next, pollsLeft - 1); });
}

} // namespace

void leaveThen(States from, std::function<void()> next) {
    // The change is requested first, since the polling only watches for the state and never asks
    // for it.
    StateChange::changeState(from);
    runWhenShown(from, std::move(next), kScreenPolls);
}

Stay::Stay(Table& table) : m_table(table) {
    m_table.screen.on<core::Event::onEventPause>([] { GameSocketMgr().closeSocketSync(); });
    m_table.screen.on<core::Event::onEventResume>([this] { onAppResumed(); });
    // Whatever the grant's outcome, the question that led to the bankruptcy popup has been answered.
    onAnswer(*this, WebCommand::GET_BROKEN_MONEY,
             [](const WebAnswer&) { windowManager().closeWindowByTag(WindowTag::LobbyExitPopu); });
}

void Stay::onAppResumed() {
    // A socket that is still open is left alone, so resuming does not start a second connection.
    if (GameSocketMgr().isSocketClosed())
        GameSocketMgr().openSocket();
}

void Stay::exit() {
    // The request goes out before the state changes, and no answer is awaited.
    table::send(wire::ExitRoomReq{});
    StateChange::changeState(m_table.stateFrom);
}

void Stay::askToExit() {
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.title = STR_EXIT_ROOM_TITLE,
                                                          .content = STR_EXIT_ROOM_CONTENT,
                                                          .confirm = STR_EXIT_GAME_CONFIRM,
                                                          .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                                          .confirmFunc = {*this, [this] { exit(); }}});
}

void Stay::onLoginError() {
    // Whatever the reason, this table cannot be played: every way out of the popup leaves.
    const auto leave = [this] { exit(); };
    // Both callbacks leave, unlike in askToExit, where cancelling has no callback and the player
    // stays.
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.title = STR_EXIT_ROOM_TITLE,
                                                          .content = STR_ENTER_ROOM_FAILED,
                                                          .confirm = STR_EXIT_GAME_CONFIRM,
                                                          .confirmFunc = {*this, leave},
                                                          .cancelFunc = {*this, leave}});
}

// A refused seat says the chips do not reach this table; a player stood up says the chips have run short.
std::string Stay::notEnoughMoney(const common::StringId& ordinary) const {
    return m_table.room.isPrivate() ? STR_PRIVATE_ROOM_NO_ENOUGH_MONEY(m_table.room.baseAntes) : ordinary.text();
}

void Stay::onSitDownRefused(SitDownCode code) {
    // This comes before the debug tip too, so such a game shows nothing at all, and its
    // changeTable is not called either.
    if (refusedSeatSaysNothing)
        return;
    if (core::DEBUG_MODE)
        effects::AlarmTip::play(std::to_string(static_cast<int>(code)));
    ConfirmArgs popup{.title = STR_EXIT_ROOM_TITLE, .confirm = STR_EXIT_GAME_CONFIRM};
    // Moving on needs a callback and nobody being followed; otherwise the refusal is explained in
    // a popup.
    const bool changes = changeTable && !m_table.followId;
    switch (code) {
    case SitDownCode::ERROR_TABLE_MAX_COUNT:
        popup.content = m_table.followId && fullWhileFollowing ? fullWhileFollowing->text() : STR_TABLE_LIMITED.text();
        // Without a move, the shared popup at the end shows the text chosen above.
        if (!changes)
            break;
        popup.confirmFunc = {*this, [this] { exit(); }};
        // The popup is shown before the move, because changeTable may begin leaving this room.
        windowManager().showWindow(WindowTag::LobbyExitPopu, std::move(popup));
        changeTable();
        return;
    case SitDownCode::ERROR_NOT_ENOUGH_MONEY:
        popup.title = STR_NOT_ENOUGH_MONEY_TITLE;
        // The flag matters only in a private room, as notEnoughMoney returns the ordinary text
        // elsewhere. The ante case below ignores the flag.
        popup.content = texts.shortSeatNamesStake ? notEnoughMoney(texts.seatShort) : texts.seatShort.text();
        break;
    case SitDownCode::ERROR_ANTE_MONEY:
        popup.title = STR_NOT_ENOUGH_MONEY_TITLE;
        popup.content = notEnoughMoney(texts.seatShort);
        break;
    case SitDownCode::ERROR_TOO_MUCH_MONEY:
        popup.content = STR_TOO_MUCH_MONEY;
        break;
    case SitDownCode::ERROR_WRONG_UID:
    case SitDownCode::ERROR_TABLE_NOT_EXIST:
        popup.content = STR_SITDOWN_FAILED;
        break;
    case SitDownCode::ERROR_SEAT_HAS_PLAYER:
        if (changes) {
            changeTable();
            return;
        }
        popup.content = STR_SEAT_ROBBED;
        // Breaking out gives the popup the leaving confirm button; the path below shows it without
        // a callback, so confirming does not call exit().
        if (takenSeatLeaves)
            break;
        windowManager().showWindow(WindowTag::LobbyExitPopu, std::move(popup));
        return;
    default:
        // An unlisted code opens no popup; in debug mode its number has already been shown.
        return;
    }
    popup.confirmFunc = {*this, [this] { exit(); }};
    windowManager().showWindow(WindowTag::LobbyExitPopu, std::move(popup));
}

bool Stay::checkSitDown() {
    const Chips least = m_table.room.listed.minchip;
    const Chips most = m_table.room.listed.maxchip;
    const Chips chips = MyUserData().getMoney();
    std::string refusal;
    // Both bounds are inclusive. With a minimum of 2000 and a maximum of 50000, 1999 is refused,
    // 2000 and 50000 pass, and 50001 is refused unless the room is private. A maximum of 0 sets no
    // upper limit.
    if (chips < least)
        refusal = STR_NOT_ENOUGH_MONEY_SIT_DOWN(least);
    else if (!m_table.room.isPrivate() && most > 0 && chips > most)
        refusal = STR_TOO_MUCH_MONEY_SIT_DOWN(most);
    else
        return true;
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.content = refusal, .confirm = STR_EXIT_GAME_CONFIRM});
    return false;
}

void Stay::onStoodUp(const wire::StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    // The balance is taken over before the reason is looked at, so it is updated even when no
    // popup follows.
    MyUserData().setMoney(answer.money);
    if (answer.reason == wire::StandUpReason::Idle && texts.stoodUpIdle) {
        // The warning that came before has been overtaken: the notice says what happened instead.
        windowManager().closeWindowByTag(WindowTag::LobbyExitPopu, true);
        windowManager().showWindow(WindowTag::LobbyExitPopu, {.content = texts.stoodUpIdle->text(),
                                                              .confirm = STR_EXIT_GAME_CONFIRM,
                                                              .close = false,
                                                              .autoDisappear = true,
                                                              .disappearTime = kIdleNoticeTime});
        return;
    }
    // An idle player in a game without the idle text also ends here, silently.
    if (answer.reason != wire::StandUpReason::TooFewChips)
        return;
    // Only here does the amount choose the popup: 999 brings the bankruptcy popup, while 1000
    // brings the notice whose confirm button leaves.
    if (answer.money < kBankruptLine) {
        windowManager().showWindow(WindowTag::BankruptPopu,
                                   {.state = 1, .gameId = m_table.gameId, .level = m_table.room.level.get()});
        return;
    }
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.title = STR_NOT_ENOUGH_MONEY_TITLE,
                                                          .content = notEnoughMoney(texts.stoodUpShort),
                                                          .confirm = STR_EXIT_GAME_CONFIRM,
                                                          .confirmFunc = {*this, [this] { exit(); }}});
}

void Stay::onServerRetire() {
    // This goes to the lobby whatever state the room was entered from, and sends no exit request.
    if (!m_table.room.isPrivate())
        StateChange::changeState(States::Lobby);
}

} // namespace table
