#pragma once

#include "hall/shell/base_game.h"

namespace dummy {

/// Dummy in the hall: its rooms, and the ways into its room list and its table.
class Game : public hall::BaseGame {
public:
    Game();

protected:
    void setLobbyScreen() override;
    void setRoomScreen(const hall::RoomEntry& entry) override;
};

} // namespace dummy
