#pragma once

#include "ui/node.h"

namespace effects {

/// A short animation that is added to a parent, played and forgotten: it removes itself at its end.
///
///     seat.add<AnimAddMoney>().play({.money = 500});
///
/// Each kind has a play() of its own, which starts afresh. One whose parent goes first ends silently with it.
class AnimationBase : public ui::Node {
public:
    /// Ends the timers, and leaves what is on show.
    virtual void stop() { m_anim.reset(); }

    void release() { destroy(); }

protected:
    void dtor() override;

    /// How every play() begins: stops, empties the node, and moves it if a place is given.
    void reload(std::optional<core::Vec2> pos = {});

    /// Sets `m_anim` to call after each period. `tick` counts from 1 by the clock, so a slow frame skips some.
    void countTicks(core::Millis period, std::function<void(int tick)> onTick);

    core::Timer m_anim;
};

} // namespace effects
