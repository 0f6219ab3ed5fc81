#pragma once

#include "games/mixed_ten/room/models.h"
#include "table/seat_views.h"

namespace mixed_ten {

/// Mixed Ten's seat: its layout and art, with the gift toward the middle of the table.
table::SeatViews::Setup seatSetup();

/// The five places: two on the right, the user's at the foot of the table, which moves into the bottom bar once the
/// user is seated, and two on the left.
core::Vec2 seatPlace(core::Size screen, int local, bool userSeated);

/// Another player's chips on the name plate, or the wait for the next hand in their place, with the portrait dimmed
/// while the player waits; the user's nick and chips in the bottom bar.
void showOwnSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player);

/// The result that floats over a seat for a moment: "+" and the amount for a gain, the amount for a loss, nothing
/// for none or 0.
void showResult(core::DrawingBase& holder, core::Vec2 seat, int local, Chips amount);

/// The portrait's short burst of light when its player wins.
void playHeadWin(core::DrawingBase& seat);

} // namespace mixed_ten
