/*
 * Describes Dummy's room list to the shared table code: two layouts, the quick-choice text, and
 * dressTile as the callback that dresses a tile with Dummy's limit text and whole antes.
 */
#include "games/dummy/lobby/room_list.h"

#include "hall/shell/base_game.h"
#include "strings/dummy/seating.h"
#include "strings/table.h"

namespace dummy {

namespace {

void dressTile(core::DrawingBase& tile, const hall::GameRoom& room, int place) {
    table::dressAnteTile(tile, room, place, strings::dummy::LIMIT.text(), table::AnteForm::Whole);
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/dummy/lobbyLayout",
            .tile = "view/dummy/roomListItemLayout",
            .quickChoice = STR_QUICK_CHOOSE_ROOM,
            .dress = dressTile};
}

} // namespace dummy
