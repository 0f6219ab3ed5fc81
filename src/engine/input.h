#pragma once

#include "engine/geometry.h"

#include <string>
#include <variant>

namespace engine {

enum class FingerAction { Down, Move, Up, Cancel };

/// What the player or the system does. The window makes these, and a test hands them to `Engine::post`.
namespace input {

struct Touch {
    FingerAction action = FingerAction::Down;
    Vec2 position; ///< screen pixels
};

struct Back {};
struct Pause {};
struct Resume {};
struct FocusChanged {};
struct Quit {};

/// A letter or digit key, as the code of its capital.
struct Key {
    int code = 0;
};

/// Finished text for the editor, typed or pasted.
struct Typed {
    std::string text;
};

/// What the input method has so far of a word that is not finished.
struct Composing {
    std::string text;
};

enum class Edit { Left, Right, Home, End, Backspace, Delete, SelectAll, Confirm };

} // namespace input

using InputEvent = std::variant<input::Touch, input::Back, input::Pause, input::Resume, input::FocusChanged,
                                input::Quit, input::Key, input::Typed, input::Composing, input::Edit>;

} // namespace engine
