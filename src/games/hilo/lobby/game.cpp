#include "games/hilo/lobby/game.h"

#include "games/hilo/lobby/room_list.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "strings/hilo/room.h"

namespace hilo {

namespace {

// A row of Hi-Lo's room list has 22 columns: the level, the category, the ante, ..., the least chips to carry in
// (8th), ..., the chips of the four buttons (10th to 13th), ..., the most chips that quick start sends here (15th).
constexpr hall::BaseGame::Columns kColumns{.ante = 3, .minchip = 8, .limit = 15};

} // namespace

Game::Game()
    : BaseGame(
          {.id = kGameId, .name = strings::hilo::STR_APP_HILO, .iconFile = "hilo/hilo_icon.png", .columns = kColumns}) {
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

} // namespace hilo
