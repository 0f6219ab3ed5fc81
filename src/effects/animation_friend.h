#pragma once

#include "core/geometry.h"
#include "core/object.h"

namespace core {
class DrawingBase;
}

namespace effects {

/// What one player can throw at another, by the server's numbers.
enum class PropId {
    Egg = 2001,
    PourWater,
    Rose,
    Kiss,
    Cheers,
    Tomato,
    Dog,
    Hammer,
    Bomb,
    Tissue,
    Ghost,
    Pumpkin,
    AddFriend = 3000,
};

/// Plays the props that are thrown across a table: a flight, then an effect and a sound at the receiver's seat.
class AnimationFriend {
public:
    /// The effects are drawn for a portrait of about this size.
    static constexpr core::Size kSeatSize{110, 110};

    explicit AnimationFriend(core::DrawingBase& root);

    /// `from` and `to` are the seats' top left corners, in the root's coordinates. The animation removes itself, or
    /// goes with the root. An unknown id does nothing.
    void play(int id, core::Vec2 from, core::Vec2 to) const;
    void play(PropId id, core::Vec2 from, core::Vec2 to) const { play(static_cast<int>(id), from, to); }

private:
    core::Weak<core::DrawingBase> m_root;
};

} // namespace effects
