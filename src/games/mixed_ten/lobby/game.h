#pragma once

#include "hall/shell/base_game.h"

namespace mixed_ten {

/// Mixed Ten in the hall: its rooms, and the ways into its room list and its table.
class Game : public hall::BaseGame {
public:
    Game();

    /// The first room whose quick-start limit reaches the chips, else the last room: a player short of the first
    /// room's minimum is still offered it, and one above every limit the richest room.
    std::optional<hall::GameRoom> getRoomFromMoney(base::Chips money) const override;

protected:
    void setLobbyScreen() override;
    void setRoomScreen(const hall::RoomEntry& entry) override;
};

} // namespace mixed_ten
