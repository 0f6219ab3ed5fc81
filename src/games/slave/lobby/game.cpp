#include "games/slave/lobby/game.h"

#include "games/slave/lobby/room_list.h"
#include "games/slave/protocol/commands.h"
#include "games/slave/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "strings/game_names.h"

namespace slave {

namespace {

// A row of Slave's room list has 19 columns: the level, the category, the ante, ..., the least chips to carry in
// (8th), the most (9th), ..., the most chips that quick start sends here (15th).
constexpr hall::BaseGame::Columns kColumns{.ante = 3, .minchip = 8, .limit = 15, .maxchip = 9};

} // namespace

Game::Game() : BaseGame({.id = kGameId, .name = STR_APP_ZARN, .iconFile = "zarn/zarn_icon.png", .columns = kColumns}) {
    initRoom();
}

void Game::enterBuddyRoom(hall::States from, bool isCreate, int tableId, int serverId) {
    std::optional<hall::GameRoom> room = privateRoom();
    if (!room)
        return;
    room->isCreate = isCreate;
    room->tableId = tableId;
    room->serverId = serverId;
    enterRoom(from, std::move(room));
}

void Game::setLobbyScreen() {
    hall::StateChange::setScreen<table::RoomList>(hall::States::GameLobby, static_cast<hall::BaseGame*>(this),
                                                  roomListLook());
}

void Game::setRoomScreen(const hall::RoomEntry& entry) {
    hall::StateChange::setScreen<RoomController>(hall::States::GameRoom, entry);
}

} // namespace slave
