#pragma once

#include "table/room_list.h"

namespace dummy {

/// Dummy's room list: a row of tiles from the smallest ante up, each in its own colour.
table::RoomListLook roomListLook();

} // namespace dummy
