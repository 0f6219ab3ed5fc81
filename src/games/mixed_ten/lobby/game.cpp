#include "games/mixed_ten/lobby/game.h"

#include "games/mixed_ten/lobby/room_list.h"
#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "strings/mixedTen/lobby.h"

namespace mixed_ten {

namespace {

// A row of Mixed Ten's room list: level, ante, the least chips to sit down, the most, which quick start also
// takes as the room's limit.
constexpr hall::BaseGame::Columns kColumns{.ante = 2, .minchip = 3, .limit = 4};

} // namespace

Game::Game()
    : BaseGame({.id = kGameId,
                .name = strings::mixedTen::STR_APP_MIXEDTEN,
                .iconFile = "mixedTen/mixedTen_icon.png",
                .columns = kColumns,
                .hasPrivateRooms = true}) {
    initRoom();
}

std::optional<hall::GameRoom> Game::getRoomFromMoney(base::Chips money) const {
    return table::firstRoomWithinLimit(getRoomList(), money);
}

void Game::setLobbyScreen() {
    hall::StateChange::setScreen<table::RoomList>(hall::States::GameLobby, static_cast<hall::BaseGame*>(this),
                                                  roomListLook());
}

void Game::setRoomScreen(const hall::RoomEntry& entry) {
    hall::StateChange::setScreen<RoomController>(hall::States::GameRoom, entry);
}

} // namespace mixed_ten
