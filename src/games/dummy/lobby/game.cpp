#include "games/dummy/lobby/game.h"

#include "games/dummy/lobby/room_list.h"
#include "games/dummy/protocol/commands.h"
#include "games/dummy/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "strings/dummy/seating.h"

namespace dummy {

namespace {

// A row of Dummy's room list: level, ante, the least chips to sit down, the most.
constexpr hall::BaseGame::Columns kColumns{.ante = 2, .minchip = 3, .limit = 4};

} // namespace

Game::Game()
    : BaseGame({.id = kGameId,
                .name = strings::dummy::STR_APP_DUMMY,
                .iconFile = "dummy/dummy_icon.png",
                .columns = kColumns,
                .hasPrivateRooms = true}) {
    initRoom();
}

void Game::setLobbyScreen() {
    hall::StateChange::setScreen<table::RoomList>(hall::States::GameLobby, static_cast<hall::BaseGame*>(this),
                                                  roomListLook());
}

void Game::setRoomScreen(const hall::RoomEntry& entry) {
    hall::StateChange::setScreen<RoomController>(hall::States::GameRoom, entry);
}

} // namespace dummy
