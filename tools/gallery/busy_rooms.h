#pragma once

#include <span>

namespace gallery {

class Stage;

/// Bots at the tables of the game's rooms before its list is asked for, so many in each room in the list's order (or
/// at each table of the banker room), as a hall at a busy hour would have them. A table seats no more than it has
/// seats, and the bots that the sandbox has run out.
void fillRooms(Stage& stage, int gameId, std::span<const int> botsPerRoom);

} // namespace gallery
