/*
 * Ties the timer `m_anim` to the node's content: teardown and a new play() both stop it before
 * they go on to the children.
 */
#include "effects/animation_base.h"

#include "core/runtime.h"

namespace effects {

void AnimationBase::dtor() {
    stop();
    ui::Node::dtor();
}

void AnimationBase::reload(std::optional<core::Vec2> pos) {
    stop();
    removeAllChildren();
    if (pos)
        setPos(*pos);
}

void AnimationBase::countTicks(core::Millis period, std::function<void(int tick)> onTick) {
    const core::Millis start = core::runtime().now();
    m_anim = every(period, [start, period, onTick = std::move(onTick)] {
        // Whole periods since the start: 47 ms at a period of 15 ms give tick 3.
        onTick(static_cast<int>((core::runtime().now() - start) / period));
    });
}

} // namespace effects
