#pragma once

#include "games/slave/room/models.h"
#include "table/seat_views.h"

namespace slave {

/// Slave's seat: its layout and art, with the gift toward the middle of the table.
table::SeatViews::Setup seatSetup();

/// The four places round the table, clockwise from the upper left to the user's own at the lower left. On a screen
/// wider than the cloth each side's seats stand out toward the screen's edges, as far as the felt widens.
core::Vec2 seatPlace(core::Size screen, int local);

/// How much wider than the cloth the felt and the top's bar grow on a wide screen, on each side.
float wideSpread(core::Size screen);

/// The chips on the name plate, and the cards that the seat still holds in the round under way.
void showOwnSeat(core::DrawingBase& seat, const Player& player, int round);

/// A card of the user's hand, as drawn.
core::Size cardSize();
std::string cardFile(Card card);

/// How far apart the cards of a hand of `count` stand in a row `width` wide: as far as a card is wide, closer for a
/// longer hand.
float handStep(float width, int count);

} // namespace slave
