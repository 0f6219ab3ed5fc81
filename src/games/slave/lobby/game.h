#pragma once

#include "hall/shell/base_game.h"

namespace slave {

/// The four-seat Slave room in the hall: its rooms, and the ways into its room list and its table.
///
/// Quick start takes the first room whose chip range holds the player's chips; between two rooms' ranges there is
/// none, as there is above the last.
class Game : public hall::BaseGame {
public:
    Game();

    /// A private table: a new one, or the one of that number on that server (-1 each when unknown). Nothing before
    /// the room list has come.
    void enterBuddyRoom(hall::States from, bool isCreate, int tableId = -1, int serverId = -1);

protected:
    void setLobbyScreen() override;
    void setRoomScreen(const hall::RoomEntry& entry) override;
};

} // namespace slave
