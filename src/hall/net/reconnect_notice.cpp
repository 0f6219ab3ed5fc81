#include "hall/net/reconnect_notice.h"

#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/game_string.h"
#include "effects/alarm_notice.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "hall/shell/window_tags.h"
#include "strings/shell.h"

namespace hall {
namespace {

// As long as the hall's own series of attempts lasts: by then a server that restarts is usually back.
constexpr core::Millis kAskAfter = 18s;

std::string tip(std::string_view key) {
    const std::string* text = core::GameString::get(key);
    return text ? *text : std::string();
}

} // namespace

void ReconnectNotice::trying() {
    if (m_question || asking())
        return;
    effects::AlarmNotice::play(tip("reconnectingTips"), {.isTop = true, .time = kAskAfter, .loading = true});
    m_question = after(kAskAfter, [this] { ask(); });
}

void ReconnectNotice::over() {
    m_question.reset();
    effects::AlarmNotice::stopShowing(tip("reconnectingTips"));
    // The question is the hall's own, even while it is still opening.
    if (m_asked)
        windowManager().closeWindowByTag(WindowTag::ReconnectQuestion);
    m_asked = false;
}

void ReconnectNotice::ask() {
    m_asked = true;
    windowManager().showWindow(WindowTag::ReconnectQuestion, {.content = tip("heartBeatTimeoutTips"),
                                                              .confirm = STR_RECONNECT_AGAIN,
                                                              .cancel = STR_RECONNECT_LEAVE.text(),
                                                              .confirmFunc = {*this, [this] { retry(); }},
                                                              .cancelFunc = {*this, [] { leave(); }},
                                                              .close = false});
}

// Once the question has gone, by an answer or the back key, a failure that follows tells of the attempts again.
bool ReconnectNotice::asking() const {
    return m_asked && windowManager().containsWindowByTag(WindowTag::ReconnectQuestion);
}

void ReconnectNotice::retry() {
    m_asked = false;
    m_retryNow();
}

// The attempts go on: the lobby tells of them again, and the player can still end the app there.
void ReconnectNotice::leave() {
    if (StateChange::currentState() == States::Lobby)
        core::dispatch(message::LobbyExitGame{});
    else
        StateChange::changeState(States::Lobby);
}

} // namespace hall
