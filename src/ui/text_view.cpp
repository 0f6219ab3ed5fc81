/*
 * Shows wrapped text in a view that scrolls it vertically. The view and its drawing share one text
 * resource: the view changes its text and box, and the drawing is sized to the result and moved by
 * the scroller. A new size goes through takeSize() and onResized(), which wraps the text again if
 * needed before the scrolling is updated.
 */
#include "ui/text_view.h"

#include "ui/ui_config.h"

namespace ui {
namespace {

/// The view speaks for its lines, so that tools list the text once and under the view's name.
class Lines : public DrawingImage {
public:
    using DrawingImage::DrawingImage;

    std::string shownText() const override { return {}; }
};

TextOptions wrapped(TextOptions options) {
    // Raised before the first layout: a font of 22 asked for becomes 23.
    options.fontSize = options.fontSize.value_or(kDefaultFontSize) + 1;
    options.multiLines = kTextMultiLines;
    return options;
}

} // namespace

TextView::TextView(std::string_view str, const TextOptions& options)
    : ScrollableNode(kVertical, defaults().textViewBarWidth),
      m_res(std::make_shared<ResText>(orBlank(str), wrapped(options))),
      m_drawing(addPart<Lines>(m_res)) {
    setEventTouch({*this, [this](const TouchEvent& touch) { onEventTouch(touch); }});
    takeSize(options.size);
}

// The box is set before the size is taken, since a height of 0 is answered with the resource's
// height, which must by then be that of the new text at the new width.
void TextView::setText(std::string_view str, const TextChange& change) {
    const Size asked{change.width.value_or(getSize().width), change.height.value_or(getSize().height)};
    m_res->setText(orBlank(str), asked.width, change.color);
    setBox(asked);
    takeSize(asked);
}

void TextView::takeSize(Size asked) {
    setSize(asked.width > 0 ? asked.width : m_res->getWidth(), asked.height > 0 ? asked.height : m_res->getHeight());
    onResized();
}

// An unchanged box returns early and spares a new layout.
void TextView::setBox(Size box) {
    if (getStyle().box == box)
        return;
    engine::TextStyle style = getStyle();
    style.box = box;
    m_res->setStyle(std::move(style));
}

void TextView::onResized() {
    if (m_res->getSize() != getSize())
        setBox(getSize());
    // Read again after setBox(), which may have changed the resource's size.
    m_drawing.setSize(m_res->getSize());
    update();
}

} // namespace ui
