#pragma once

#include "base/chips.h"
#include "core/geometry.h"
#include "core/object.h"
#include "games/hilo/rules/areas.h"

#include <functional>
#include <optional>
#include <set>

namespace core {
class DrawingBase;
}

namespace effects {
template <class Data>
class AnimBacth;
}

namespace hilo {

/// Whose chip lies where: a chip of a seat's bet on an area.
struct ChipOwner {
    int seatId = -1;
    AreaId area{};
};

/// Every chip on the table, one batch of quads: the bets fly into the areas, and the round's end takes them to the
/// croupier, brings the wins onto the areas and sends them to the seats.
///
/// A chip that has gone to the croupier or to a seat stays in the batch, parked off the screen, until the next round
/// empties the table.
class ChipFlights : public core::Object {
public:
    /// The table's chips lie in `layer`, under the board's figures; a given chip flies over everything, in `gifts`.
    ChipFlights(core::DrawingBase& layer, core::DrawingBase& gifts);

    /// The most chips that one amount flies as; an area looks full long before.
    static constexpr std::size_t kMostChips = 30;
    /// How long a bet's chip flies into its area.
    static constexpr base::Millis kBetFlight = std::chrono::milliseconds(300);

    /// The amount as chips, each flying from the middle of `from` to a spot over the middle of `to`.
    void bet(AreaId area, const core::DrawingBase& from, const core::DrawingBase& to, base::Chips amount, int seatId);

    /// The chips of an area, only the seat's when one is given, newest first, fly to a spot near the middle of `to`,
    /// starting `lead` from now one after another. `spread` is the part of the free room round the middle they land in.
    /// Gives how many took off.
    int gather(AreaId area, std::optional<int> seatId, const core::DrawingBase& to, base::Millis lead, float spread);

    /// One chip of a gift or a tip, flying from the middle of one place to the middle of another and fading there.
    void give(const core::DrawingBase& from, const core::DrawingBase& to, base::Chips amount);

    /// How many chips lie in the area now.
    int chipsIn(AreaId area) const;
    /// Chips on their way, those parked off the screen apart.
    int flying() const { return m_flying; }

    void clear();

private:
    core::Vec2 toLayer(core::Vec2 screen) const;
    void land(int index, bool parked);

    core::DrawingBase& m_layer;
    core::DrawingBase& m_gifts;
    effects::AnimBacth<ChipOwner>* m_batch = nullptr;
    int m_flying = 0;
    std::set<int> m_parked; ///< indexes of the chips gone off the table
};

} // namespace hilo
