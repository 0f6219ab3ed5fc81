#pragma once

#include "base/chips.h"
#include "effects/animation_base.h"

#include <span>

namespace effects {

/// A gain or a loss in digit pictures, which jumps and fades. It is centred on its place, and lasts two seconds.
class AnimAddMoney : public AnimationBase {
public:
    struct Params {
        base::Chips money = 0;
        std::optional<core::Vec2> pos{};
    };

    void play(const Params& params);
    void stop() override;

private:
    void load(const Params& params);
    void fadeOut();

    core::Weak<DrawingBase> m_imgNode;
};

/// A centred row of money pictures from "room/moneyNum/": the sign and the digits of the amount, of the "win" set
/// for a gain or none and of the "lose" set for a loss, then the further pictures named, left to right. It is as wide
/// as they are, and 0 high.
ui::Node& addMoneyDigits(core::DrawingBase& parent, base::Chips money, std::span<const std::string_view> after = {});

} // namespace effects
