#include "games/hilo/lobby/room_list.h"

#include "hall/shell/base_game.h"
#include "strings/hilo/room.h"
#include "strings/table.h"

namespace hilo {

namespace {

/// The game lists five rooms at most, and all of them show at once.
constexpr int kMostRooms = 5;

void dressTile(core::DrawingBase& tile, const hall::GameRoom& room, int place) {
    table::dressAnteTile(tile, room, place, strings::hilo::LIMIT.text());
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/hilo/lobbyLayout",
            .tile = "view/hilo/roomListItemLayout",
            .quickChoice = STR_QUICK_CHOOSE_ROOM,
            .dress = dressTile,
            .onOnePage = kMostRooms};
}

} // namespace hilo
