#pragma once

#include "base/chips.h"
#include "effects/animation_base.h"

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

} // namespace effects
