#pragma once

#include "core/drawing_image.h"
#include "ui/types.h"

namespace ui {

using engine::kFontTextBold;
using engine::kFontTextOutline;
using engine::kFontTextUnderLine;

/// What a line does when it is wider than its box.
enum class TextFit {
    Grow,
    Shrink, ///< takes a smaller font, and is cut if the smallest readable one is still too wide
    Cut,    ///< ends in dots
};

/// What changes together with a text. What is left out stays; a width or a height of 0 takes what the text needs.
struct TextChange {
    std::optional<float> width{};
    std::optional<float> height{};
    std::optional<Color> color{};
};

/// A text is never empty: it is one blank instead.
std::string orBlank(std::string_view text);

/// One line of text, as large as its box or, without one, as its letters. It is placed anew whenever that changes.
///
///     add<ui::Text>(name, TextOptions{.size = {160, 0}, .fontSize = 22, .color = kCream}, TextFit::Cut);
class Text : public DrawingImage {
public:
    explicit Text(std::string_view str = {}, const TextOptions& options = {}, TextFit fit = TextFit::Grow);

    virtual void setText(std::string_view str, const TextChange& change = {});
    virtual std::string getText() const { return res().getText(); }

    /// The colour of the letters; setColor() only tints it.
    virtual void setTextColor(Color color) { setText(getText(), {.color = color}); }

    /// Also drops the box.
    void setFontAndSize(std::optional<std::string_view> fontName, std::optional<float> fontSize);
    void setFit(TextFit fit);

    /// Of the letters alone, whatever the box.
    Size getTextSize() const { return res().getContent().size(); }
    const engine::TextStyle& getStyle() const { return m_style; }

    bool runsOutOfBox() const;

private:
    ResText& res() const { return getRes<ResText>(); }
    void layOut();
    void fitIntoBox();

    /// As asked for, before any fitting.
    engine::TextStyle m_style;
    TextFit m_fit;
};

} // namespace ui
