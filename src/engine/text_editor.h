#pragma once

#include "engine/input.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Renderer;
class Typesetter;

enum class InputMode { Any = 0, SingleLine = 6, MultLine = 7 };
enum class InputFlag { Password = 0, InitialCapsSentence = 3, VisiblePassword = 5 };
enum class ReturnKey { Default, Done, Send, Search, Go };

struct EditRequest {
    std::string text; ///< a lone blank, which is what an empty box holds, counts as no text
    std::string title;
    InputMode mode = InputMode::SingleLine;
    InputFlag flag = InputFlag::InitialCapsSentence;
    ReturnKey returnKey = ReturnKey::Done;
    int maxLength = -1; ///< in characters; -1 is no limit
};

/// The phone's text editor: a field drawn over the game, which takes all input while it is open. Enter, its button
/// or a tap beside it confirms; the back button cancels, and answers with the text it was opened with.
class TextEditor {
public:
    using OnClosed = std::function<void(const std::string& text, bool confirmed)>;

    TextEditor(Typesetter& typesetter, PixelSize screen);
    ~TextEditor();

    /// An editor that is still open is replaced without an answer.
    void open(EditRequest request, OnClosed onClosed);

    /// Closes without an answer.
    void close();

    bool isOpen() const { return m_field != nullptr; }

    /// What it was last opened with.
    const EditRequest& request() const { return m_request; }
    std::string text() const;

    /// Replaces the text as typing would, within the maximum length.
    void setText(const std::string& text);
    void confirm() { finish(true); }
    void cancel() { finish(false); }

    /// True when the editor took the event.
    bool handle(const InputEvent& event);
    void paint(Renderer& renderer, bool caretShown);

    /// Where the field lies, in screen pixels, for the input method's own popup.
    Rect fieldRect() const;

private:
    struct Field;

    void edit(input::Edit key);
    void touch(const input::Touch& touch);
    void finish(bool confirmed);

    Typesetter& m_typesetter;
    PixelSize m_screen;
    EditRequest m_request;
    OnClosed m_onClosed;
    std::unique_ptr<Field> m_field;
};

} // namespace engine
