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
    case AnimChat::Tail::Right:
    case AnimChat::Tail::TopLeft: // the right one turned upside down
        return "animation/roomAnim/word_bg_right.png";
    case AnimChat::Tail::Center:
        return "animation/roomAnim/word_bg_center.png";
    case AnimChat::Tail::Left:
    case AnimChat::Tail::TopRight: // the left one turned upside down
        break;
    }
    return "animation/roomAnim/word_bg_left.png";
}

} // namespace

core::Size AnimChat::bubbleSize() {
    return kBubbleSize;
}

void AnimChat::play(const Params& params) {
    reload(params.pos);
    const Tail tail = params.tail.value_or(tailOfSeat(params.seat, params.isGame));
    const core::Size size{params.width.value_or(kBubbleSize.width), kBubbleSize.height};
    auto& bubble = add<ui::Image>(bubbleFile(tail),
                                  core::ImageOptions{.grid9 = params.width ? std::optional(kEnds) : std::nullopt});
    bubble.setSize(size);
    const bool tailOnTop = tail == Tail::TopLeft || tail == Tail::TopRight;
    if (tailOnTop)
        bubble.addPropRotateSolid(kTurnSlot, 180, core::Pivot(size.width / 2, size.height / 2));
    const float margin = params.seat == kWideSeat ? kWideMargin : kMargin;
    const core::Size region{size.width - 2 * margin, kBubbleSize.height - kTop - kBottom};

    // The text keeps upright over a turned bubble, in its body below the tail.
    auto& inner = tailOnTop ? add<ui::Node>() : bubble.add<ui::Node>();
    const auto write = [&](float fontSize) -> ui::Text& {
        return inner.add<ui::Text>(params.chatInfo, core::TextOptions{.size = {region.width, 0},
                                                                      .align = core::kAlignLeft,
                                                                      .fontSize = fontSize,
                                                                      .color = kTextColor,
                                                                      .multiLines = core::kTextMultiLines});
    };
    ui::Text* written = &write(kFontSize);
    // A narrowed bubble takes a phrase a little too long for it on one line, in letters a little smaller, rather
    // than wrap it and scroll.
    for (float fontSize = kFontSize - 1;
         params.width && fontSize >= kSmallestFontSize && written->getSize().height > region.height; --fontSize) {
        written->destroy();
        written = &write(fontSize);
    }
    if (params.width && written->getSize().height > region.height) {
        written->destroy();
        written = &write(kFontSize);
    }
    ui::Text& text = *written;
    // A line that fits stands in the middle of the body; a taller text starts where the region does and scrolls.
    const float height = text.getSize().height;
    const float bodyTop = tailOnTop ? kTailDepth : kEdge;
    text.pos(margin, bodyTop + (kBodyHeight - std::min(height, region.height)) / 2);
    core::Millis stay = kStay;
    if (height > region.height) {
        const core::Millis scroll = kScrollPerUnit * std::lround(height);
        text.addPropTranslate(0, {.duration = scroll, .delay = kStay, .to = {0, region.height - height}});
        stay += scroll + kStay;
    }
    m_anim = after(stay, [this] { release(); });
}

} // namespace effects
