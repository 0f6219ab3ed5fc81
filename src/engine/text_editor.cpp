/*
 * Runs one text field from open() to its answer, steering an EditBuffer, which holds the text, and
 * an EditorView, which shows it. handle() sorts events into touches, typing, composing, editing
 * keys and back, and a change to the buffer or the composing text is followed by refresh().
 * Confirming and cancelling both end in finish(), which closes the field before it calls the
 * callback.
 */
#include "engine/text_editor.h"

#include "engine/editor_view.h"

#include <utility>

namespace engine {

using Region = EditorView::Region;

struct TextEditor::Field {
    EditBuffer buffer;
    EditorView view;
    std::string composing;
    // Where the finger went down; empty when no press is under way.
    std::optional<Region> pressed;

    void refresh() { view.show(buffer, composing); }
};

TextEditor::TextEditor(Typesetter& typesetter, PixelSize screen) : m_typesetter(typesetter), m_screen(screen) {}

TextEditor::~TextEditor() = default;

void TextEditor::open(EditRequest request, OnClosed onClosed) {
    m_request = std::move(request);
    m_onClosed = std::move(onClosed);
    // NOLINTNEXTLINE(modernize-make-unique): make_unique cannot pass the braces of an aggregate on
    m_field.reset(new Field{{m_request.text == " " ? "" : m_request.text, m_request.maxLength},
                            {m_typesetter, m_screen, m_request}});
    m_field->refresh();
}

void TextEditor::close() {
    m_field.reset();
    m_onClosed = nullptr;
}

std::string TextEditor::text() const {
    return m_field ? m_field->buffer.text() : "";
}

void TextEditor::setText(const std::string& text) {
    handle(input::Edit::SelectAll);
    handle(input::Typed{text});
}

bool TextEditor::handle(const InputEvent& event) {
    if (!m_field)
        return false;
    if (const auto* finger = std::get_if<input::Touch>(&event)) {
        touch(*finger);
    } else if (const auto* typed = std::get_if<input::Typed>(&event)) {
        // The typed text takes the place of the one being composed, which would else still be
        // shown with it.
        m_field->composing.clear();
        m_field->buffer.insert(typed->text);
        m_field->refresh();
    } else if (const auto* composing = std::get_if<input::Composing>(&event)) {
        m_field->composing = composing->text;
        m_field->refresh();
    } else if (const auto* key = std::get_if<input::Edit>(&event)) {
        edit(*key);
    } else if (std::holds_alternative<input::Back>(event)) {
        cancel();
    } else {
        // A raw key counts as taken but does nothing; other events are left to the caller.
        return std::holds_alternative<input::Key>(event);
    }
    return true;
}

void TextEditor::edit(input::Edit key) {
    if (key == input::Edit::Confirm)
        return confirm();
    m_field->buffer.apply(key);
    m_field->refresh();
}

void TextEditor::touch(const input::Touch& touch) {
    const Region region = m_field->view.regionAt(touch.position);
    if (touch.action == FingerAction::Down) {
        m_field->pressed = region;
        if (region == Region::Field) {
            m_field->buffer.moveTo(m_field->view.positionAt(m_field->buffer, touch.position));
            m_field->refresh();
        }
    } else if (touch.action != FingerAction::Move) {
        // The exchange runs for a cancelled touch too, so no press lingers. Pressing the button
        // and letting go outside compares Button with Outside and confirms nothing, and so does a
        // release without a press.
        const bool tapped = std::exchange(m_field->pressed, std::nullopt) == region && touch.action == FingerAction::Up;
        if (tapped && (region == Region::Button || region == Region::Outside))
            confirm();
    }
}

void TextEditor::finish(bool confirmed) {
    if (!m_field)
        return;
    // Both are taken out first: close() drops the field and the callback, and onClosed may open
    // the editor anew, which overwrites m_request. After opening with " ", a cancel answers " ",
    // but a confirm without typing answers "".
    const std::string answer = confirmed ? text() : m_request.text;
    const OnClosed onClosed = std::move(m_onClosed);
    close();
    if (onClosed)
        onClosed(answer, confirmed);
}

void TextEditor::paint(Renderer& renderer, bool caretShown) {
    if (m_field)
        m_field->view.paint(renderer, caretShown, m_field->pressed == Region::Button);
}

Rect TextEditor::fieldRect() const {
    return m_field ? m_field->view.fieldRect() : Rect{};
}

} // namespace engine
