#pragma once

#include "games/hilo/lobby/dealer_tables.h"
#include "hall/shell/base_game.h"

#include <functional>

namespace base {
class Json;
}

namespace hilo::dealer {

/// The banker room in the hall: its tables of two levels, each a copy of its level's row of the room list with its own
/// table id and head count, the ways into its table list and its table, and quick start's choice.
///
/// It hears every online list of the game for as long as it lives, whichever screen asked for it, and tells the screens
/// with `hall::message::GameTablesChanged` once it has taken one.
class Game : public hall::BaseGame {
public:
    Game();

    /// Builds the tables from the room list's two rows the first time it has them; later lists serve tables added
    /// afterwards.
    void initRoom() override;

    /// The first table of that level.
    std::optional<hall::GameRoom> getRoomFromLevel(int level) const override;

    /// The first table whose limit reaches the money and whose minimum the money holds. Passing a table whose limit
    /// reaches the money but whose minimum does not offers the shop.
    std::optional<hall::GameRoom> getRoomFromMoney(base::Chips money) const override;

    /// Without a table, a quick start: the online list is asked for again and the table screen, handed the normal
    /// tables' row with no table id, chooses once it comes.
    /// A full table is refused with a notice, one the player cannot afford with the shop's offer.
    bool enterRoom(hall::States from = hall::States::Lobby, std::optional<hall::GameRoom> table = {},
                   std::optional<int> friendId = {}, std::string friendNick = {}) override;

    /// Asks for the game's online list, keeping a request that is still on its way.
    void getGameLogin();

    const DealerTables& tables() const { return m_tables; }

    /// The tables that the table list shows of each level.
    std::vector<const DealerTable*> getShowNormalRoomList() const {
        return m_tables.visible(DealerTables::Level::Normal);
    }
    std::vector<const DealerTable*> getShowAdvanceRoomList() const {
        return m_tables.visible(DealerTables::Level::Advanced);
    }

    /// Quick start's choice among the tables, for the player's chips.
    QuickChoice getManualFitTableData(const DealerTable** table) const;

    /// The hall's dialog for a player short of a table's minimum, which offers the shop; one that is open stays.
    static void alertNotEnoughMoney();

    /// Names another table screen than the banker room's own, for a test that stops at the table's way in:
    /// `StateChange::setScreen<Room>(States::GameRoom, entry)`.
    void setTableScreen(std::function<void(const hall::RoomEntry&)> name) { m_tableScreen = std::move(name); }

protected:
    void setLobbyScreen() override;
    void setRoomScreen(const hall::RoomEntry& entry) override;

private:
    void onGameLogin(const base::Json& data);

    DealerTables m_tables;
    std::function<void(const hall::RoomEntry&)> m_tableScreen;
};

} // namespace hilo::dealer
