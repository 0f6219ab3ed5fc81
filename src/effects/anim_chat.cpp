#include "effects/anim_chat.h"

#include "core/tween.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>

namespace effects {

namespace {

constexpr core::Size kBubbleSize{280, 84}; // the bubble pictures' own size, a line of text and the tail
constexpr float kMargin = 15;
/// The seat across the table, whose bubble is a wide one.
constexpr int kWideSeat = 10;
constexpr float kWideMargin = 30;
constexpr float kTop = 5;
constexpr float kBottom = 35;
/// The bubble's body, where its text belongs: the picture's margin on one side, the tail and its margin on the other.
constexpr float kEdge = 3;
constexpr float kTailDepth = 17;
constexpr float kBodyHeight = kBubbleSize.height - kEdge - kTailDepth;
/// A bubble beside its speaker has its tail on that side, and its body is as high as the picture leaves it.
constexpr float kSideTail = 18;
constexpr float kSideTop = 9;
/// A text taller than its area shows through the body less this much at its top and foot.
constexpr float kWindowInset = 2;
/// The text's area is this much lower than the body it stands in the middle of.
constexpr float kTextInset = kBodyHeight - (kBubbleSize.height - kTop - kBottom);
/// What a bubble of another width keeps as drawn: the rounded ends, with the tail of either side.
constexpr core::Insets kEnds{70, 70, 0, 0};
constexpr int kTurnSlot = 1;
constexpr core::Millis kStay = 1500ms;
constexpr core::Millis kScrollPerUnit = 20ms;
constexpr core::Color kTextColor{85, 85, 85};
constexpr float kFontSize = 26;
constexpr float kSmallestFontSize = 22;

AnimChat::Tail tailOfSeat(int seat, bool isGame) {
    if (!isGame)
        return AnimChat::Tail::Left;
    if (seat >= 1 && seat <= 4)
        return AnimChat::Tail::Right;
    if (seat == 10 || seat == 11)
        return AnimChat::Tail::Center;
    return AnimChat::Tail::Left;
}

std::string_view bubbleFile(AnimChat::Tail tail) {
    switch (tail) {
    case AnimChat::Tail::Left:
        return "animation/roomAnim/word_bg_side_left.png";
    case AnimChat::Tail::Right:
        return "animation/roomAnim/word_bg_side_right.png";
    case AnimChat::Tail::TopLeft: // the one whose tail hangs on the right, turned upside down
        return "animation/roomAnim/word_bg_right.png";
    case AnimChat::Tail::Center:
        return "animation/roomAnim/word_bg_center.png";
    case AnimChat::Tail::TopRight: // the one whose tail hangs on the left, turned upside down
        break;
    }
    return "animation/roomAnim/word_bg_left.png";
}

// Where the text belongs in a bubble of this size: its body, less the tail and the picture's margins.
core::Rect bodyOf(AnimChat::Tail tail, core::Size size) {
    switch (tail) {
    case AnimChat::Tail::Left:
        return {kSideTail, kSideTop, size.width - kSideTail - kEdge, size.height - 2 * kSideTop};
    case AnimChat::Tail::Right:
        return {kEdge, kSideTop, size.width - kSideTail - kEdge, size.height - 2 * kSideTop};
    case AnimChat::Tail::TopLeft:
    case AnimChat::Tail::TopRight:
        return {kEdge, kTailDepth, size.width - 2 * kEdge, kBodyHeight};
    case AnimChat::Tail::Center:
        break;
    }
    return {kEdge, kEdge, size.width - 2 * kEdge, kBodyHeight};
}

// How far a bubble narrowed to its line lies in from the left edge of the full one: it keeps to its speaker's side.
float narrowedShift(AnimChat::Tail tail, float narrowing) {
    return tail == AnimChat::Tail::Right || tail == AnimChat::Tail::TopRight ? narrowing : 0;
}

} // namespace

core::Size AnimChat::bubbleSize() {
    return kBubbleSize;
}

float AnimChat::fittedWidth(std::string_view line, Tail tail, int seat) {
    const float full = kBubbleSize.width;
    // The tail in the middle of the bottom edge lies in the part that a narrower bubble would squeeze.
    if (tail == Tail::Center)
        return full;
    const float margin = (seat == kWideSeat ? kWideMargin : kMargin) - kEdge;
    const core::Rect body = bodyOf(tail, kBubbleSize);
    const ui::Text probe(std::string(line), core::TextOptions{.fontSize = kFontSize});
    const float needs = std::ceil(probe.getSize().width) + 2 * margin + (full - body.width);
    return std::clamp(needs, kEnds.left + kEnds.right, full);
}

void AnimChat::play(const Params& params) {
    reload(params.pos);
    const Tail tail = params.tail.value_or(tailOfSeat(params.seat, params.isGame));
    // A short line gets a bubble no wider than it needs; where a table gives a width, that holds.
    const float width = params.width.value_or(fittedWidth(params.chatInfo, tail, params.seat));
    const bool stretched = width != kBubbleSize.width;
    const core::Size size{width, kBubbleSize.height};
    auto& bubble = add<ui::Image>(
        bubbleFile(tail), core::ImageOptions{.grid9 = params.width || stretched ? std::optional(kEnds) : std::nullopt});
    bubble.setSize(size);
    const float shift = params.width ? 0 : narrowedShift(tail, kBubbleSize.width - width);
    bubble.pos(shift, 0);
    const bool tailOnTop = tail == Tail::TopLeft || tail == Tail::TopRight;
    if (tailOnTop)
        bubble.addPropRotateSolid(kTurnSlot, 180, core::Pivot(size.width / 2, size.height / 2));
    const core::Rect body = bodyOf(tail, size);
    // The text keeps as far from the body's ends as from the picture's edge of a bubble whose tail hangs below.
    const float margin = (params.seat == kWideSeat ? kWideMargin : kMargin) - kEdge;
    const core::Size region{body.width - 2 * margin, body.height - kTextInset};

    // The text keeps upright over a turned bubble, in its body below the tail.
    auto& inner = tailOnTop ? add<ui::Node>() : bubble.add<ui::Node>();
    if (tailOnTop)
        inner.pos(shift, 0);
    const auto write = [&](float fontSize) -> ui::Text& {
        return inner.add<ui::Text>(params.chatInfo, core::TextOptions{.size = {region.width, 0},
                                                                      .align = core::kAlignLeft,
                                                                      .fontSize = fontSize,
                                                                      .color = kTextColor,
                                                                      .multiLines = core::kTextMultiLines});
    };
    float fontSize = kFontSize;
    ui::Text* written = &write(fontSize);
    // A narrowed bubble takes a phrase a little too long for it on one line, in letters a little smaller, rather
    // than wrap it and scroll.
    for (float smaller = kFontSize - 1;
         params.width && smaller >= kSmallestFontSize && written->getSize().height > region.height; --smaller) {
        written->destroy();
        written = &write(fontSize = smaller);
    }
    if (params.width && written->getSize().height > region.height) {
        written->destroy();
        written = &write(fontSize = kFontSize);
    }
    ui::Text& text = *written;
    // A line that fits stands in the middle of the body. A taller text shows through the body, from its top, and
    // scrolls until its last line stands at the body's foot; nothing of it hangs out of the bubble.
    const float height = text.getSize().height;
    core::Rect window{body.x, body.y + kWindowInset, body.width, body.height - 2 * kWindowInset};
    if (height > region.height) {
        // The window holds whole lines, so that a line waiting its turn never shows cut through its letters.
        ui::Text& probe = write(fontSize);
        probe.setText("ก");
        const float line = probe.getSize().height;
        probe.destroy();
        const float lines = std::max(1.0F, std::floor(window.height / line));
        window.y = body.y + (body.height - lines * line) / 2;
        window.height = lines * line;
    }
    inner.setClip(window);
    core::Millis stay = kStay;
    if (height <= region.height) {
        text.pos(body.x + margin, body.y + (body.height - height) / 2);
    } else {
        text.pos(body.x + margin, window.y);
        const core::Millis scroll = kScrollPerUnit * std::lround(height);
        text.addPropTranslate(0,
                              {.duration = scroll, .delay = kStay, .to = {0, std::min(window.height - height, 0.F)}});
        stay += scroll + kStay;
    }
    m_anim = after(stay, [this] { release(); });
}

} // namespace effects
