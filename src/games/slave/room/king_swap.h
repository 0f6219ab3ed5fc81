#pragma once

#include "core/object.h"

#include <functional>

namespace core {
class DrawingBase;
}

namespace slave {

/// The last round's dethroning, as the user who takes the crown sees it: the former king's crown and the user's
/// badge of the first round fly to the middle and collide; light, stars and coins burst, the badge turns into the
/// slave's; the crown flies to the user's seat and the slave's badge to the former king's, each landing with its
/// stamp. About three seconds; a new scene starts the whole anew, and what the last had not done yet never happens.
class KingSwap : public core::Object {
public:
    /// Where a piece lands: the seat, and whether it is the new king's.
    using Landed = std::function<void(core::DrawingBase& seat, bool king)>;

    explicit KingSwap(core::DrawingBase& layer) : m_layer(layer) {}

    /// `firstRound` is the new king's rank in the first round, whose badge flies from his seat.
    void play(core::DrawingBase& newKing, core::DrawingBase& formerKing, int firstRound, Landed landed);

    /// The scene is under way and its pieces have not all landed.
    bool running() const { return m_scene != nullptr; }

    /// What has not happened yet never does.
    void stop() { end(); }

private:
    void collide();
    void crownFlies();
    void badgeFlies();
    void end();

    core::DrawingBase& m_layer;
    core::DrawingBase* m_scene = nullptr;
    core::DrawingBase* m_newKing = nullptr;
    core::DrawingBase* m_formerKing = nullptr;
    Landed m_landed;
    core::Timer m_crownFlies;
    core::Timer m_badgeFlies;
};

} // namespace slave
