/*
 * Lays out and paints the text editor's bar at the bottom of the screen, and tells what a touch on
 * it hits. `show` must come before `paint` and `positionAt`: it turns the buffer into a laid-out
 * line and works out the caret's offset and the scroll that both rely on. Geometry is kept in
 * canvas units; painting multiplies by `m_toScreen`, and touches are divided by its scale.
 */
#include "engine/editor_view.h"

#include "base/utf8.h"
#include "engine/renderer.h"
#include "engine/text_editor.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kMargin = 20;
constexpr float kControlHeight = 68;
constexpr float kButtonWidth = 168;
constexpr float kFieldRadius = 16;
constexpr float kFontSize = 32;
constexpr float kCaretWidth = 2;
constexpr float kEdgeHeight = 2;

constexpr Color kWhite = Color::hex(0xffffff);
constexpr Color kShade = Color::hex(0x0c0418);
constexpr Color kBar = Color::hex(0x2c1352);
constexpr Color kGold = Color::hex(0xf3c65a);
constexpr Color kPaper = Color::hex(0xf1eaf8);
constexpr Color kInk = Color::hex(0x24103f);
constexpr Color kAccent = Color::hex(0x7a3fd0);
constexpr Color kLightGreen = Color::hex(0x7fdc6a);
constexpr Color kGreen = Color::hex(0x27953c);
constexpr Color kDarkGreen = Color::hex(0x14602a);
constexpr Color kPressed = Color::hex(0xc8c8c8);

const char* captionOf(ReturnKey key) {
    switch (key) {
    case ReturnKey::Send:
        return "ส่ง";
    case ReturnKey::Search:
        return "ค้นหา";
    case ReturnKey::Go:
        return "ไป";
    default:
        return "ตกลง";
    }
}

// The bar takes the control and a margin on either side, 68 + 2 * 20 = 108 units, so on a canvas
// 720 high it starts at 612.
Rect barOf(PixelSize screen) {
    const Size canvas = screen.rect().size() / layoutScaleOf(screen);
    constexpr float kHeight = kControlHeight + 2 * kMargin;
    return {0, canvas.height - kHeight, canvas.width, kHeight};
}

} // namespace

// The button is placed from the bar and the field from the button, so the members must be declared
// in that order. On a canvas 1280 wide the button starts at 1092 and the field runs from 20 to
// 1072, a margin short of it.
EditorView::EditorView(Typesetter& typesetter, PixelSize screen, const EditRequest& request)
    : m_typesetter(typesetter),
      m_toScreen(Affine::scaling({layoutScaleOf(screen), layoutScaleOf(screen)})),
      m_masked(request.flag == InputFlag::Password || request.flag == InputFlag::VisiblePassword),
      m_bar(barOf(screen)),
      m_button(m_bar.right() - kMargin - kButtonWidth, m_bar.y + kMargin, kButtonWidth, kControlHeight),
      m_field(kMargin, m_button.y, m_button.x - 2 * kMargin, kControlHeight),
      m_fieldBox({3 * kFieldRadius, kControlHeight}, kFieldRadius, kPaper, kWhite),
      m_buttonBox(m_button.size(), kControlHeight / 2, kLightGreen, kGreen),
      m_title(typesetter.layout(request.title, {.font = "bold outline", .fontSize = 26, .color = kWhite})),
      m_caption(typesetter.layout(captionOf(request.returnKey), {.font = "bold",
                                                                 .fontSize = 30,
                                                                 .color = kWhite,
                                                                 .align = Align::Center,
                                                                 .box = m_button.size(),
                                                                 .outline = {2.5, kDarkGreen}})) {}

TextPtr EditorView::line(std::u32string_view characters) const {
    // One bullet stands for each character, marks included, so prefixes of the buffer still
    // measure where the caret goes.
    const std::string text = base::utf8::encode(m_masked ? std::u32string(characters.size(), U'•') : characters);
    return m_typesetter.layout(text, {.fontSize = kFontSize, .color = kInk, .box = {0, kControlHeight}});
}

// Painting, scrolling and hit testing share this inset area; if they differed, touches would miss
// the letters.
Rect EditorView::textArea() const {
    return {m_field.x + kMargin, m_field.y, m_field.width - 2 * kMargin, m_field.height};
}

void EditorView::show(const EditBuffer& buffer, const std::string& composing) {
    const std::u32string before = buffer.characters().substr(0, buffer.caret());
    // Text still being composed is shown at the caret but is not in the buffer. Its extent comes
    // from measuring the line up to its start and up to its end.
    const std::u32string upToCaret = before + base::utf8::decode(composing);
    m_line = line(upToCaret + buffer.characters().substr(buffer.caret()));
    m_selected = buffer.allSelected();
    m_composingFrom = line(before)->content().width;
    m_caretX = line(upToCaret)->content().width;

    const float room = textArea().width - kCaretWidth;
    m_scroll = std::clamp(std::min(m_scroll, std::max(0.0F, m_line->size().width - room)), m_caretX - room, m_caretX);
}

EditorView::Region EditorView::regionAt(Vec2 point) const {
    const Vec2 at = point / m_toScreen.a;
    // The button and the field lie within the bar, so they are asked first.
    if (m_button.contains(at))
        return Region::Button;
    if (m_field.contains(at))
        return Region::Field;
    return m_bar.contains(at) ? Region::Bar : Region::Outside;
}

std::size_t EditorView::positionAt(const EditBuffer& buffer, Vec2 point) const {
    // Undoes the shift that `paintLine` applies, giving a distance from the line's start.
    const float x = point.x / m_toScreen.a - textArea().x + m_scroll;
    const auto xOf = [&](std::size_t stop) { return line(buffer.characters().substr(0, stop))->content().width; };
    const std::vector<std::size_t> stops = buffer.stops();
    // A binary search keeps the number of layouts small. The last stop is left out of the range,
    // so `after` can always be dereferenced, even for an empty text, whose one stop is 0.
    const auto after = std::partition_point(stops.begin(), stops.end() - 1, [&](auto stop) { return xOf(stop) < x; });
    // Picks the nearer neighbour, the right one on a tie. With stops at 0, 20 and 50, a touch at
    // 30 gives the stop at 20 and one at 35 the stop at 50.
    return after != stops.begin() && x - xOf(after[-1]) < xOf(*after) - x ? after[-1] : *after;
}

void EditorView::paint(Renderer& renderer, bool caretShown, bool buttonPressed) const {
    fill(renderer, {0, 0, m_bar.width, m_bar.y}, kShade, 0.45F);
    fill(renderer, m_bar, kBar);
    fill(renderer, {m_bar.origin(), {m_bar.width, kEdgeHeight}}, kGold);
    draw(renderer, *m_title, {textArea().x, m_bar.y - m_title->size().height - kMargin / 2});
    // The box is made just 48 units wide, three radii, and is stretched to the field by its grid.
    renderer.draw(m_fieldBox, {.target = m_field, .grid9 = m_fieldBox.grid9()}, {m_toScreen});
    renderer.draw(m_buttonBox, {m_button}, {m_toScreen, Tint::of(buttonPressed ? kPressed : kWhite)});
    draw(renderer, *m_caption, m_button.origin());
    paintLine(renderer, caretShown);
}

void EditorView::paintLine(Renderer& renderer, bool caretShown) const {
    const Vec2 start = textArea().origin() - Vec2{m_scroll, 0};
    const Rect letters{start + m_line->content().origin(), m_line->content().size()};
    // The clip is in screen pixels, unlike the rectangles drawn below, so the area is converted
    // first.
    renderer.pushClip(m_toScreen.bounds(textArea()));
    // Filled before the letters are drawn, so that they lie on top of it.
    if (m_selected)
        fill(renderer, letters, kAccent, 0.3F);
    draw(renderer, *m_line, start);
    // Underlines the composed text; with none, both offsets are equal and the width is 0.
    fill(renderer, {start.x + m_composingFrom, letters.bottom(), m_caretX - m_composingFrom, kCaretWidth}, kAccent);
    if (caretShown && !m_selected)
        fill(renderer, {start.x + m_caretX, letters.y, kCaretWidth, letters.height}, kAccent);
    renderer.popClip();
}

// This and `fill` add the screen transform, so their callers stay in canvas units.
void EditorView::draw(Renderer& renderer, const Picture& picture, Vec2 at) const {
    renderer.draw(picture, {Rect(at, picture.size())}, {m_toScreen});
}

void EditorView::fill(Renderer& renderer, const Rect& rect, Color color, float opacity) const {
    renderer.fill(rect, {m_toScreen, Tint::of(color, opacity)});
}

} // namespace engine
