#include "games/dummy/lobby/room_list.h"

#include "common/toolkit.h"
#include "hall/shell/base_game.h"
#include "strings/common.h"
#include "strings/dummy/seating.h"
#include "strings/table.h"
#include "ui/button.h"
#include "ui/text.h"

#include <algorithm>

namespace dummy {

namespace {

/// The tiles are drawn for six rooms; any later room wears the last one's colours.
constexpr int kTileLooks = 6;

void dressTile(core::DrawingBase& tile, const hall::GameRoom& room, int place) {
    tile.find<ui::Button>("btn_bg").setFile(
        core::ImageSource("lobbyRoom/card/level_" + std::to_string(std::min(place, kTileLooks)) + ".png"));
    // The captions carry no space of their own: the amount follows them directly.
    tile.find<ui::Text>("text_ante").setText(STR_ANTE.text() + ToolKit::formatAnte(room.ante));
    tile.find<ui::Text>("text_minlimit").setText(strings::dummy::LIMIT.text() + ToolKit::formatAnte(room.minchip));
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/dummy/lobbyLayout",
            .tile = "view/dummy/roomListItemLayout",
            .quickChoice = STR_QUICK_CHOOSE_ROOM,
            .dress = dressTile};
}

} // namespace dummy
