#pragma once

#include "core/property.h"
#include "hall/shell/base_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Json;
}

namespace hall {
class BaseGame;
struct GameRoom;
} // namespace hall

namespace ui {
class ScrollView;
}

namespace table {

/// What sets one game's room list apart from another's: its two layouts, the caption of the dialog that offers a
/// room to a player who is short of a room's minimum, and how a tile is dressed and placed.
struct RoomListLook {
    std::string_view screen; ///< the layout of the screen, such as "view/dummy/lobbyLayout"
    std::string_view tile;   ///< the layout of one room's tile
    std::string quickChoice; ///< the dialog's button, which picks a room by the player's chips

    /// Fills in a tile's texts and pictures; `place` counts from 1 in the list's order.
    void (*dress)(core::DrawingBase& tile, const hall::GameRoom& room, int place) = nullptr;

    /// Where a tile of that size stands in the scroll view. Null: in one row from x 45, with 45 between tiles.
    core::Vec2 (*placeOf)(int place, core::Size tile) = nullptr;
};

/// The common dress of a tile: the picture of its place among the six drawn, the ante, and the least chips after the
/// game's own caption.
void dressAnteTile(core::DrawingBase& tile, const hall::GameRoom& room, int place, std::string_view limitCaption);

/// The room that quick start picks for a game that goes by the quick-start limit alone: the first room whose limit
/// reaches the chips, else the last; none when there are no rooms. A room's minimum is not consulted, so a player short
/// of the first room's minimum is still given the first room.
std::optional<hall::GameRoom> firstRoomWithinLimit(const std::vector<hall::GameRoom>& rooms, base::Chips chips);

/// A game's rooms as a row of tiles, with the player's card, quick start and the way back to the hall.
///
/// A tap on a tile enters its room when the player holds its minimum; quick start takes the first room whose chip
/// range holds the player's chips. The online counts come with the game's login answer and the tiles follow them.
class RoomList : public hall::BaseController {
public:
    RoomList(hall::BaseState& state, hall::BaseGame* game, RoomListLook look);

    void onBack() override;

    /// The tile of each room, in the list's order; each is named "room_" and its place from 1.
    static std::string tileName(int place);

private:
    void wirePlayerCard();
    void showHead(const std::string& file);
    void showChips(base::Chips chips);
    void initLevel();
    void loadRoomList();
    core::DrawingBase& addTile(ui::ScrollView& list, const hall::GameRoom& room, int place);
    void onGameLogin(const base::Json& data);
    void onTileTap(const hall::GameRoom& room);
    void enterSuitableRoom(const std::string& otherwise);
    void quickStart();

    hall::BaseGame& m_game;
    RoomListLook m_look;
    /// Players online in each room, in the list's order; a shorter list drops the surplus counts.
    std::vector<std::unique_ptr<core::Property<int>>> m_online;
};

} // namespace table
