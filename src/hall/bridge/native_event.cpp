/*
 * Carries calls between the hall and the phone through the shared stores. An outgoing call writes
 * its parameter and its key there and then enters the native side by one common entry. Results are
 * read back either at once, by callForText and callForInt, or when a NativeAnswer event arrives.
 * Such a late answer goes to the handler registered for its key, or is dispatched to all listeners
 * if there is none. Pause, resume and desktop keys are turned into the hall's own events here too.
 */
#include "hall/bridge/native_event.h"

#include "core/engine_io.h"
#include "core/event_dispatcher.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "core/sound.h"
#include "engine/engine.h"
#include "hall/data/game_setting.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/state_change.h"
#include "phone/native_protocol.h"

#include <algorithm>

namespace hall {

using namespace phone;
namespace Event = core::Event;

namespace {

constexpr int kBackKeys[] = {60, 'Q'};
constexpr int kScriptKeys[] = {55, 'L'};

bool hasNativeLayer() {
    return core::runtime().engine().platform() != engine::Platform::Desktop;
}

/// Hears an event before anyone else, and keeps it from them.
template <class Claimed>
void claim(core::Object& owner, std::function<void()> handler) {
    core::listen<Claimed>(owner, [handler = std::move(handler)] {
        handler();
        return true;
    });
}

} // namespace

NativeEvent::NativeEvent() {
    claim<Event::NativeAnswer>(*this, [this] { onNativeCallDone(getNativeCallResult()); });
    claim<Event::Pause>(*this, [this] { onEventPause(); });
    claim<Event::Resume>(*this, [this] { onEventResume(); });
    // Unlike the claimed events above, a key press is kept from others only when onWinKeyDown
    // returns true.
    core::listen<Event::KeyDown>(*this, [this](const Event::KeyDown& pressed) { return onWinKeyDown(pressed.key); });
    // The downloads' answers reach the listeners under a key of their own.
    setAnswerHandler(kDownloadFile,
                     {*this, [](const Event::Call& answer) {
                          core::dispatch(Event::Call{std::string(kDownloadUpdate), answer.data, answer.text});
                      }});
    addSocialAnswers();
    addMediaAnswers();
    addPageAnswers();
}

void NativeEvent::callNativeEvent(std::string_view key, std::optional<std::string_view> data) {
    if (!hasNativeLayer())
        return;
    // The parameter and the key must both be stored before the native call, which itself names
    // neither. Without data the parameter slot is not touched.
    if (data)
        core::engineIo().stores.setString(key, parameterKey(key), *data);
    core::engineIo().stores.setString(kLuaCallEvent, kLuaCallEvent, key);
    core::engineIo().native.call(kNativeEntry);
}

std::optional<std::string> NativeEvent::callForText(std::string_view key, std::optional<std::string_view> data) {
    // The result is read as soon as the call returns, so this suits only calls that the phone
    // answers on the spot. On the desktop no call is made, and the read finds whatever the stores
    // already hold.
    callNativeEvent(key, data);
    return core::engineIo().stores.getString(key, resultKey(key));
}

int NativeEvent::callForInt(std::string_view key, std::optional<std::string_view> data) {
    callNativeEvent(key, data);
    return base::Json(core::engineIo().stores.getInt(key, resultKey(key))).asInt();
}

void NativeEvent::setAnswerHandler(std::string_view key, AnswerHandler handler) {
    m_answerHandlers[std::string(key)] = std::move(handler);
}

Event::Call NativeEvent::getNativeCallResult() {
    engine::Stores& stores = core::engineIo().stores;
    Event::Call answer;
    answer.key = stores.getString(kLuaCallEvent, kLuaCallEvent).value_or("");
    // On failure only the key is filled in; the empty data is how handlers recognise it.
    if (stores.getInt(answer.key, kCallResult) != kCallSucceeded)
        return answer;

    answer.text = stores.getString(answer.key, resultKey(answer.key)).value_or("");
    answer.data = base::Json::parse(answer.text);
    // The text has been copied out by now, and erasing keeps this answer from being read again as
    // a later one.
    stores.erase(answer.key);
    return answer;
}

void NativeEvent::onNativeCallDone(const Event::Call& answer) {
    const auto handler = m_answerHandlers.find(answer.key);
    // A key registered with an empty handler is treated like an unknown key, and its answer is
    // dispatched.
    if (handler != m_answerHandlers.end() && handler->second)
        handler->second(answer);
    else
        core::dispatch(answer);
}

void NativeEvent::onEventPause() {
    core::Sound::pauseMusic();
    // The engine's Pause event was claimed in the constructor, so other listeners learn of the
    // pause through this one.
    core::dispatch(Event::onEventPause{});
}

void NativeEvent::onEventResume() {
    // The error screen has a bridge, but none of the hall's other services.
    if (auto* stored = core::ServiceList::find<GameSetting>())
        stored->setIsSecondScene(false);
    core::Sound::resumeMusic();
    core::dispatch(Event::onEventResume{});

    // A link that died in the background is found now, not at the next beat.
    auto* socket = core::ServiceList::find<SocketMgr>();
    // The beat goes out only in states past Load, and only if a socket service exists.
    if (socket && StateChange::currentState() > States::Load)
        socket->onHeartBeat();
}

// Returns true when the key is used up here. Back keys become a Back event, and any key in neither
// list is left to other listeners.
bool NativeEvent::onWinKeyDown(int key) {
    if (std::ranges::count(kScriptKeys, key) > 0) {
        // The hall is compiled: there is no developer script to load, and no update can bring one.
        core::overridePrint("NativeEvent").info("the developer-script key has no script to run");
        return true;
    }
    if (std::ranges::count(kBackKeys, key) == 0)
        return false;
    core::dispatch(Event::Back{});
    return true;
}

} // namespace hall
