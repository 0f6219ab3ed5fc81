#pragma once

#include "core/geometry.h"
#include "core/object.h"
#include "games/slave/rules/card.h"

#include <optional>

namespace core {
class DrawingBase;
}

namespace slave {

/// The plays of a trick in the middle of the table, each a fan of cards turned about their lower left corners, 18
/// degrees apart, at a slightly different place, the
/// newest bright and the earlier ones dimmed under it. The first play of a new trick sweeps the table.
class PlayedPile : public core::Object {
public:
    explicit PlayedPile(core::DrawingBase& pile) : m_pile(pile) {}

    /// A play lands, flying in from a point of the screen, or lies there at once without one (a table rebuilt after a
    /// cut); `opensTrick` sweeps the earlier ones first.
    void land(const Cards& cards, std::optional<core::Vec2> from, bool opensTrick, bool byUser);

    /// A new trick is announced: what lies there stays, dimmed.
    void dim();
    void clear();

    /// The cards on the table, newest play last.
    const std::vector<Cards>& plays() const { return m_plays; }

    /// Where the next play lies against the last: a drawn offset that comes nearer than `spacing` moves 20 further off.
    static core::Vec2 pushAway(core::Vec2 drawn, core::Vec2 last, float spacing);

    /// The turn of a play's card in its fan, in degrees: the middle of the play upright.
    static double fanAngle(int index, int count);

private:
    core::DrawingBase& m_pile;
    std::vector<Cards> m_plays;
    core::Vec2 m_last;
};

} // namespace slave
