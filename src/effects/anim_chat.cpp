#include "effects/anim_chat.h"

#include "core/tween.h"
#include "ui/image.h"
#include "ui/text.h"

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
constexpr int kTurnSlot = 1;
constexpr core::Millis kStay = 1500ms;
constexpr core::Millis kScrollPerUnit = 20ms;
constexpr core::Color kTextColor{85, 85, 85};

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
    auto& bubble = add<ui::Image>(bubbleFile(tail));
    bubble.setSize(kBubbleSize);
    const bool tailOnTop = tail == Tail::TopLeft || tail == Tail::TopRight;
    if (tailOnTop)
        bubble.addPropRotateSolid(kTurnSlot, 180, core::Pivot(kBubbleSize.width / 2, kBubbleSize.height / 2));
    const float margin = params.seat == kWideSeat ? kWideMargin : kMargin;
    const core::Size region{kBubbleSize.width - 2 * margin, kBubbleSize.height - kTop - kBottom};

    // The text keeps upright over a turned bubble, in its body below the tail.
    auto& inner = tailOnTop ? add<ui::Node>() : bubble.add<ui::Node>();
    auto& text = inner.add<ui::Text>(params.chatInfo, core::TextOptions{.size = {region.width, 0},
                                                                        .align = core::kAlignLeft,
                                                                        .fontSize = 26,
                                                                        .color = kTextColor,
                                                                        .multiLines = core::kTextMultiLines});
    text.pos(margin, tailOnTop ? kBubbleSize.height - kTop - region.height : kTop);
    const float height = text.getSize().height;
    core::Millis stay = kStay;
    if (height > region.height) {
        const core::Millis scroll = kScrollPerUnit * std::lround(height);
        text.addPropTranslate(0, {.duration = scroll, .delay = kStay, .to = {0, region.height - height}});
        stay += scroll + kStay;
    }
    m_anim = after(stay, [this] { release(); });
}

} // namespace effects
