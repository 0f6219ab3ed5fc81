/*
 * Gives the shared room list its Slave settings: two layouts, the quick-choice text and a callback
 * that dresses each tile, adding the limit caption and the whole-number ante form.
 */
#include "games/slave/lobby/room_list.h"

#include "hall/shell/base_game.h"
#include "strings/table.h"
#include "strings/zarn/room.h"

namespace slave {

namespace {

void dressTile(core::DrawingBase& tile, const hall::GameRoom& room, int place) {
    table::dressAnteTile(tile, room, place, strings::zarn::LIMIT.text(), table::AnteForm::Whole);
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/zarn/lobbyLayout",
            .tile = "view/zarn/roomListItemLayout",
            .quickChoice = STR_QUICK_CHOOSE_ROOM,
            .dress = dressTile};
}

} // namespace slave
