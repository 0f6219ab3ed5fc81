#pragma once

#include "core/property.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/base_game.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace base {
class Json;
}

namespace ui {
class ScrollView;
}

namespace hall::message {

/// A game that keeps its own tables has built them or taken a new online list for them: its room list shows them
/// again.
struct GameTablesChanged {
    int gameId = 0;
};

} // namespace hall::message

namespace table {

/// One tile of a game that lists its tables rather than the rows of its room list: the table, the row of tiles it
/// stands in (from 0, the top one), its place in that row (from 1) and the players now at it.
struct ListedTable {
    hall::GameRoom room;
    int row = 0;
    int place = 1;
    int online = 0;
};

/// What sets one game's room list apart from another's: its two layouts, the caption of the dialog that offers a
/// room to a player who is short of a room's minimum, and how a tile is dressed and placed.
struct RoomListLook {
    std::string_view screen;                 ///< the layout of the screen, such as "view/dummy/lobbyLayout"
    std::string_view tile;                   ///< the layout of one room's tile
    std::string quickChoice;                 ///< the dialog's button, which picks a room by the player's chips
    std::string_view well = "view_roomList"; ///< the screen's node that frames the list, whose `sv_roomList` it is

    /// Fills in a tile's texts and pictures; `place` counts from 1 in the list's order.
    void (*dress)(core::DrawingBase& tile, const hall::GameRoom& room, int place) = nullptr;

    /// Where a tile of that size stands in a scroll view of that size. Null: in one row from x 45, with 45 between
    /// tiles.
    core::Vec2 (*placeOf)(int place, core::Size tile, core::Size list) = nullptr;

    /// The tables that a game shows instead of its rows, each with its head count, which the tiles follow by table
    /// id. A game that gives them takes the online list that the screen asks for itself, and tells the list when it
    /// has (`message::GameTablesChanged`). Null: a tile for each row, the counts in the order of the rows.
    std::function<std::vector<ListedTable>()> tables;

    /// From one row of tiles to the next, downward.
    float rowPitch = 0;

    /// The game's own quick start. Null: the room that suits the player's chips, else a notice.
    std::function<void()> quickStart;

    /// Up to this many rooms share the list's width evenly on its first page, their tiles drawn smaller where the
    /// width is short; more are laid out by `placeOf`. 0: always by `placeOf`.
    int onOnePage = 0;
};

/// How a room list writes its amounts from a thousand on: in whole units, rounded down (1,500 is "1K"), or in the
/// shortest decimal (1,500 is "1.5K").
enum class AnteForm { Whole, Decimal };

/// An amount of a room list: below a thousand as it is, then in thousands, millions or billions with "K", "M", "B".
std::string anteText(base::Chips amount, AnteForm form);

/// The common dress of a tile of the card games: the picture of its place among the six drawn, the ante, and the least
/// chips after the game's own caption, both amounts in the form that the game names.
void dressAnteTile(core::DrawingBase& tile, const hall::GameRoom& room, int place, std::string_view limitCaption,
                   AnteForm form);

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

    /// The tile of each room, in the list's order; each is named "room_" and its place from 1. A tile of a lower row
    /// is named "row" and the row's number from 1 before that: "row2_room_1".
    static std::string tileName(int place, int row = 0);

private:
    void wirePlayerCard();
    void showHead(const std::string& file);
    void showChips(base::Chips chips);
    void initLevel();
    void loadRoomList();
    void loadTables(ui::ScrollView& list);
    /// An arrow at each end of a list that holds more rooms beyond that end; a tap on it brings the next one in.
    void addScrollArrows();
    void showScrollArrows();
    void scrollOn(int towards);
    void onTablesChanged();
    core::Property<int>& tableOnline(int tableId);
    core::DrawingBase& addTile(ui::ScrollView& list, const ListedTable& table, core::Property<int>& online);
    void showWholeTiles(ui::ScrollView& list);
    /// Where a tile stands, and how large, when the rooms share the list's width.
    core::Vec2 sharedPlace(core::DrawingBase& tile, int place, core::Size list) const;
    void onGameLogin(const base::Json& data);
    void onTileTap(const hall::GameRoom& room);
    void enterSuitableRoom(const std::string& otherwise);
    void quickStart();

    hall::BaseGame& m_game;
    RoomListLook m_look;
    /// Players online in each room, in the list's order; a shorter list drops the surplus counts.
    std::vector<std::unique_ptr<core::Property<int>>> m_online;
    /// Players at each table, by table id, for a game that lists its tables.
    std::map<int, std::unique_ptr<core::Property<int>>> m_tableOnline;
    /// The tables that the tiles show, by row, place and id: a new count for the same tables only changes figures.
    std::vector<std::tuple<int, int, int>> m_shownTables;
    core::Timer m_arrowWatch;
    int m_sharing = 0;  ///< the rooms that share the list's width, 0 while they are laid out by `placeOf`
    int m_window = 0;   ///< the whole tiles that a row longer than the screen shows at once, 0 for any other row
    double m_pitch = 0; ///< from one of those tiles to the next
};

} // namespace table
