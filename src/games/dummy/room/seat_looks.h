#pragma once

#include "games/dummy/room/models.h"
#include "table/seat_views.h"

namespace dummy {

/// Dummy's seat: its layout and art, and how it faces the table from each of the four places.
table::SeatViews::Setup seatSetup();

/// The four places round the table: two on the right of the screen, two on the left.
core::Vec2 seatPlace(core::Size screen, int local);

/// What only Dummy's seat shows: the running score on the name plate, the cards in hand on the card back, the turn mark
/// and the auto-play badge.
void showOwnSeat(core::DrawingBase& seat, const Player& player, bool handInPlay, bool hasTurn);

/// Marks a seat that has just changed hands, so that nobody comes or goes unseen: the newcomer's portrait pops in, and
/// a seat just left pops back as an empty one.
void markSeatChange(core::DrawingBase& seat);

} // namespace dummy
