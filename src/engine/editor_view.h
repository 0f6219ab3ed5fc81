#pragma once

#include "engine/edit_buffer.h"
#include "engine/rounded_box.h"
#include "engine/text.h"

namespace engine {

struct EditRequest;
class Renderer;

/// The editor's look: a bar along the bottom of the screen, with the field and a button.
class EditorView {
public:
    enum class Region { Outside, Bar, Field, Button };

    EditorView(Typesetter& typesetter, PixelSize screen, const EditRequest& request);

    /// `composing` is the input method's unfinished word, shown at the caret.
    void show(const EditBuffer& buffer, const std::string& composing);
    void paint(Renderer& renderer, bool caretShown, bool buttonPressed) const;

    // These take and give screen pixels.
    Region regionAt(Vec2 point) const;
    std::size_t positionAt(const EditBuffer& buffer, Vec2 point) const;
    Rect fieldRect() const { return m_toScreen.bounds(m_field); }

private:
    TextPtr line(std::u32string_view characters) const;
    Rect textArea() const;
    void paintLine(Renderer& renderer, bool caretShown) const;
    void draw(Renderer& renderer, const Picture& picture, Vec2 at) const;
    void fill(Renderer& renderer, const Rect& rect, Color color, float opacity = 1) const;

    Typesetter& m_typesetter;
    Affine m_toScreen;
    bool m_masked;
    Rect m_bar; ///< in design units, as the next two
    Rect m_button;
    Rect m_field;
    RoundedBox m_fieldBox;
    RoundedBox m_buttonBox;
    TextPtr m_title;
    TextPtr m_caption;
    TextPtr m_line;
    bool m_selected = false;
    float m_composingFrom = 0;
    float m_caretX = 0;
    float m_scroll = 0;
};

} // namespace engine
