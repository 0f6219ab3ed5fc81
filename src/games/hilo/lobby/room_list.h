#pragma once

#include "table/room_list.h"

namespace hilo {

/// Hi-Lo's room list: a card for each room, three above and two below, from the smallest ante up.
table::RoomListLook roomListLook();

} // namespace hilo
