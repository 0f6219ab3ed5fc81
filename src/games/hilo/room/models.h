#pragma once

#include "games/hilo/protocol/snapshots.h"
#include "table/table.h"

#include <map>

// Packet handlers write these fields, and the widgets that are bound to them redraw. Every write is heard, also of an
// equal value, so writing a field again replays its effect.
namespace hilo {

using base::Chips;

/// The user's place on the screen once seated: bottom left.
constexpr int MY_LOCAL_SEAT_ID = 5;

class Player : public table::Player {
public:
    /// What the last round gave back to the seat, stakes and all, beside it; none between rounds.
    PROPERTY(std::optional<Chips>, win, Win);

    void clear() override;
};

using Table = table::TableOf<Player>;

/// One area of the board, this round.
class BetArea : public core::Object {
public:
    explicit BetArea(const Area& area) : area(area) {}

    const Area& area;
    PROPERTY(Chips, chip, Chip, 0);       ///< the user's stake
    PROPERTY(Chips, allChip, AllChip, 0); ///< everybody's, the user's too
    PROPERTY(bool, lighted, Lighted, false);
    PROPERTY(int, wintimes, Wintimes, 0); ///< what the area paid the user, shown over it
    PROPERTY(Chips, paid, Paid, 0);       ///< the user's win beside the stake, while the croupier pays
    PROPERTY(bool, taken, Taken, false);  ///< the croupier has taken its chips: no figure shows

    void clear();
};

/// One chip button: the value that a tap on an area bets while it is selected.
class Bet : public core::Object {
public:
    PROPERTY(Chips, ante, Ante, 1);
    PROPERTY(bool, isSelected, IsSelected, false);
    PROPERTY(bool, available, Available, true); ///< the user holds at least its value
};

/// The user's stakes of one round by area: what double and repeat send again.
using BetBook = std::map<AreaId, Chips>;

} // namespace hilo
