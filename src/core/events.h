#pragma once

#include "base/json.h"
#include "engine/input.h"

#include <optional>
#include <string>

namespace core {
class DrawingBase;
}

/// The events of the system itself. Messages, packets and web answers are declared where they are used.
namespace core::Event {

/// Every step of the finger, once System::setEventTouchRawEnable() has asked for it.
struct RawTouch {
    engine::FingerAction action = engine::FingerAction::Down;
    base::Vec2 position; ///< in pixels
    DrawingBase* drawing = nullptr;
};

/// The back button.
struct Back {};

/// A key of a desktop keyboard that stands for nothing else.
struct KeyDown {
    int key = 0;
};

/// The engine's reports that the app left and came back. In the hall the native bridge claims both and passes them on
/// as onEventPause and onEventResume.
struct Pause {};
struct Resume {};

/// The app went to the background, and the music is paused.
struct onEventPause {};

/// The app is back in the foreground, and the music plays again.
struct onEventResume {};

/// A system timer fired.
struct Timeout {
    int id = 0;
};

/// The hall socket did not answer its heartbeat.
struct ConnectTimeout {};

/// The phone's native layer has left an answer in the key-value store, for the native bridge to read.
struct NativeAnswer {};

/// An answer of the phone's native layer. A change of window focus sends one without a key.
struct Call {
    std::string key;
    std::optional<base::Json> data; ///< Absent when the call failed.
    std::string text;
};

} // namespace core::Event
