#pragma once

#include "table/room_list.h"

namespace mixed_ten {

/// Mixed Ten's room list: a row of tiles from the smallest ante up, each in the colour of its place.
table::RoomListLook roomListLook();

} // namespace mixed_ten
