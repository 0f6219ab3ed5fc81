#pragma once

#include "hall/shell/base_game.h"

namespace hilo {

/// The nine-seat Hi-Lo room in the hall: its rooms, and the ways into its room list and its table.
class Game : public hall::BaseGame {
public:
    Game();

    /// The first room whose limit reaches the money, else the last one.
    std::optional<hall::GameRoom> getRoomFromMoney(base::Chips money) const override;

protected:
    void setLobbyScreen() override;
    void setRoomScreen(const hall::RoomEntry& entry) override;
};

} // namespace hilo
