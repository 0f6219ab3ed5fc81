#include "games/mixed_ten/lobby/room_list.h"

#include "hall/shell/base_game.h"
#include "strings/mixedTen/lobby.h"
#include "strings/table.h"

namespace mixed_ten {

namespace {

void dressTile(core::DrawingBase& tile, const hall::GameRoom& room, int place) {
    // Mixed Ten writes its stakes with their decimals: a room of 1,500 is "1.5K", not "1K".
    table::dressAnteTile(tile, room, place, strings::mixedTen::LIMIT.text(), table::AnteForm::Decimal);
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/mixedTen/lobbyLayout",
            .tile = "view/mixedTen/roomListItemLayout",
            .quickChoice = STR_QUICK_CHOOSE_ROOM,
            .dress = dressTile};
}

} // namespace mixed_ten
