#pragma once

#include "hall/shell/base_controller.h"

#include <vector>

namespace base {
class Json;
}

namespace hall {
class BaseGame;
struct GameRoom;
} // namespace hall

namespace dummy {

/// Dummy's rooms, from the smallest ante up: a tap sits the player at a table of that room.
class RoomList : public hall::BaseController {
public:
    RoomList(hall::BaseState& state, hall::BaseGame* game);

    void onBack() override;

private:
    void onGameLogin(const base::Json& data);
    void showRooms();
    void enter(const hall::GameRoom& room);
    void quickStart();

    hall::BaseGame& m_game;
    std::vector<int> m_online; ///< players in each room, in the list's order
};

} // namespace dummy
