/*
 * Builds a money amount out of digit pictures, lets it jump, then fades it and calls release().
 * play() starts the jump and a timer that leads to fadeOut(), which sets the timer for the end.
 * Each stage waits 700 ms and runs 300 ms. addMoneyDigits() also works alone, for a row under any
 * drawing.
 */
#include "effects/anim_add_money.h"

#include "core/anim.h"
#include "core/tween.h"
#include "ui/image.h"

#include <fmt/format.h>

namespace effects {

namespace {

constexpr int kJumpSlot = 121;
constexpr int kFadeSlot = 122;
constexpr core::Millis kWait = 700ms;
constexpr core::Millis kStep = 300ms;
constexpr float kJump = 35;

} // namespace

void AnimAddMoney::play(const Params& params) {
    reload(params.pos);
    load(params);
    // Without a row or a running jump there is nothing to wait for, so the animation is released
    // at once instead of setting the timer.
    if (!m_imgNode || !m_imgNode->addPropTranslateEase(kJumpSlot, {.duration = kStep,
                                                                   .delay = kWait,
                                                                   .from = {0, kJump},
                                                                   .to = {0, -kJump},
                                                                   .ease = core::Ease::BounceOut})) {
        release();
        return;
    }
    m_anim = after(kWait + kStep, [this] { fadeOut(); });
}

void AnimAddMoney::stop() {
    AnimationBase::stop();
    if (m_imgNode) {
        // stop() can come during the jump or the fade, so both slots are cleared.
        m_imgNode->removeProp(kJumpSlot);
        m_imgNode->removeProp(kFadeSlot);
    }
}

void AnimAddMoney::load(const Params& params) {
    m_imgNode = addMoneyDigits(*this, params.money);
}

void AnimAddMoney::fadeOut() {
    if (!m_imgNode ||
        !m_imgNode->addPropTransparencyEase(kFadeSlot, {.duration = kStep, .delay = kWait, .from = 1, .to = 0})) {
        release();
        return;
    }
    m_anim = after(kWait + kStep, [this] { release(); });
}

ui::Node& addMoneyDigits(core::DrawingBase& parent, base::Chips money, std::span<const std::string_view> after) {
    const bool gain = money >= 0;
    const std::string_view prefix = gain ? "win" : "lose";
    auto& row = parent.add<ui::Node>();
    std::vector<std::string> names{fmt::format("room/moneyNum/{}{}.png", prefix, gain ? '+' : '-')};
    // The digits of the text, not of a negated amount: the least amount has no positive twin.
    for (char digit : std::to_string(money))
        if (digit != '-')
            names.push_back(fmt::format("room/moneyNum/{}{}.png", prefix, digit));
    for (std::string_view name : after)
        names.push_back(fmt::format("room/moneyNum/{}", name));
    float x = 0;
    for (const std::string& name : names) {
        auto& image = row.add<ui::Image>(name);
        image.align(core::kAlignLeft, x, 0);
        x += image.getSize().width;
    }
    // After the loop x is the sum of the widths: pictures 20, 20 and 15 wide stand at 0, 20 and
    // 40, and the row is 55 wide.
    row.setSize(x, 0);
    row.align(core::kAlignCenter);
    return row;
}

} // namespace effects
