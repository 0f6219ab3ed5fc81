/*
 * Keeps one line of text within its box by shrinking its font or ending it in dots. m_style holds
 * what was asked for, while the resource holds the style actually shown. Changes go into m_style
 * first, are laid out from there, and then pass through fitIntoBox(), so an earlier fit never
 * becomes the starting point of the next.
 */
#include "ui/text.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr float kSmallestFontSize = 16;

/// Measures are rounded up to whole units.
constexpr float kTolerance = 1;

} // namespace

std::string orBlank(std::string_view text) {
    return text.empty() ? " " : std::string(text);
}

Text::Text(std::string_view str, const TextOptions& options, TextFit fit)
    : DrawingImage(std::make_shared<ResText>(orBlank(str), options)), m_style(res().getStyle()), m_fit(fit) {
    fitIntoBox();
}

void Text::setText(std::string_view str, const TextChange& change) {
    m_style.box = {change.width.value_or(m_style.box.width), change.height.value_or(m_style.box.height)};
    m_style.color = change.color.value_or(m_style.color);
    res().setText(orBlank(str), m_style.box.width, m_style.color);

    // Counters set their text every frame, and nearly always this one layout is all that they need.
    const engine::TextStyle& shown = res().getStyle();
    // An earlier fit may have left a smaller font or dots in the resource; the asked style is put
    // back so that a shorter text can grow again.
    if (shown.box != m_style.box || shown.fontSize != m_style.fontSize || shown.ellipsize != m_style.ellipsize)
        res().setStyle(m_style);
    fitIntoBox();
}

void Text::setFontAndSize(std::optional<std::string_view> fontName, std::optional<float> fontSize) {
    if (fontName)
        m_style.font = *fontName;
    m_style.fontSize = fontSize.value_or(m_style.fontSize);
    m_style.box = {};
    layOut();
}

void Text::setFit(TextFit fit) {
    m_fit = fit;
    layOut();
}

// A box of 100 accepts letters up to 101 wide. The height is tested against the font size shown,
// not the measured height.
bool Text::runsOutOfBox() const {
    const Size box = m_style.box;
    return (box.width > 0 && getTextSize().width > box.width + kTolerance) ||
           (box.height > 0 && res().getStyle().fontSize > box.height);
}

void Text::layOut() {
    res().setStyle(m_style);
    fitIntoBox();
}

// Each turn either lowers the font size or sets the dots, which end the loop. With a font of 22
// and room for 80, a width of 100 gives 17.6, so 17; room for 60 would give 13 and is held at 16,
// and dots follow if that is still too wide.
void Text::fitIntoBox() {
    const float room = m_style.box.width;
    engine::TextStyle style = m_style;
    while (m_fit != TextFit::Grow && room > 0 && getTextSize().width > room && !style.ellipsize) {
        if (m_fit == TextFit::Shrink && style.fontSize > kSmallestFontSize)
            style.fontSize = std::max(std::floor(style.fontSize * room / getTextSize().width), kSmallestFontSize);
        else
            style.ellipsize = true;
        res().setStyle(style);
    }
    setSize(getResSize());
}

} // namespace ui
