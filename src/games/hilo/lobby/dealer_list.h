#pragma once

#include "table/room_list.h"

namespace hilo::dealer {

class Game;

/// The banker room's table list: the shown normal tables in a row above, the advanced ones below, each card with its
/// die, its kind and number, the bank's stake and the players at it.
table::RoomListLook listLook(Game& game);

/// How a table's card is dressed: its die by its place among six, its kind's colour by its place among three.
int tableFace(int place);
int tableKind(int place);

} // namespace hilo::dealer
