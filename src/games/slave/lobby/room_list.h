#pragma once

#include "table/room_list.h"

namespace slave {

/// Slave's room list: a row of tiles from the smallest ante up.
table::RoomListLook roomListLook();

} // namespace slave
