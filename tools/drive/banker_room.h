#pragma once

#include "drive/hall_driver.h"

namespace hilo::dealer {
class Game;
}

namespace drive {

/// Lists the banker room as the sandbox and the hall will list it once it opens, while the lobby still shows it closed:
/// its package path in the login's game list, its two rows in the room list, the head count of each of its tables in
/// the online list, its package's version in the update folder, and its code in the hall. Call it before logIn().
void listTheBankerRoom(HallDriver& driver);

/// The hall's banker room, once the login has listed it.
hilo::dealer::Game& bankerGame();

} // namespace drive
