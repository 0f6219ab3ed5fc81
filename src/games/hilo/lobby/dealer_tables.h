#pragma once

#include "base/chips.h"
#include "hall/shell/base_game.h"

#include <optional>
#include <vector>

namespace base {
class Json;
}

namespace hilo {

/// One table of the banker room: a copy of its level's template row, with the table's id on the game server
/// (`room.tableId`) and the players now at it.
struct DealerTable {
    hall::GameRoom room;
    int online = 0;

    /// A quick start may place a player here while fewer than this sit at it (the row's 20th column).
    std::int64_t quickLimit() const { return room.column(20); }
    /// A tap may enter the table while fewer than this sit at it (21st column).
    std::int64_t maxLimit() const { return room.column(21); }
    /// The least chips a player must hold to ask for the bank (22nd column).
    std::int64_t dealerFee() const { return room.column(22); }
    bool belowQuickLimit() const { return online < quickLimit(); }
    bool full() const { return online >= maxLimit(); }
};

/// What quick start finds among the banker tables.
enum class QuickChoice {
    Table,        ///< a table below its quick-start limit
    NoOnlineList, ///< no online list has come since the last quick start
    TooPoor,      ///< the player's chips reach no table's minimum
    AllFull,      ///< every table has reached its quick-start limit
};

/// The banker room's tables: normal ones at level 110 and advanced ones at level 111, each level made from one
/// template row of the room list. Three of each stand from the first room list on; the online lists name the tables'
/// ids and head counts in order of id and add tables as the server opens them. Tables never disappear.
class DealerTables {
public:
    static constexpr int kNormalLevel = 110;
    static constexpr int kAdvancedLevel = 111;
    static constexpr int kFirstTables = 3;

    enum class Level { Normal, Advanced };

    /// Takes the room list's rows: the first is the normal tables' template, the second the advanced tables'. The
    /// first list that comes builds the tables; later ones only serve tables added afterwards.
    void setTemplates(const std::vector<hall::GameRoom>& rows);

    bool built() const { return m_built; }

    /// Takes the answer of the online list when it names at least six tables, and reports whether it did. The
    /// records go to the tables of their level in order of id; a level with more records than tables gains tables.
    bool acceptOnline(const base::Json& answer);

    /// Forgets the online list, as a quick start does before it asks for a fresh one.
    void forgetOnline() { m_haveOnline = false; }
    bool haveOnline() const { return m_haveOnline; }

    /// Every table, the first three of each level first, then the added ones in the order they came.
    const std::vector<DealerTable>& tables() const { return m_tables; }

    /// The tables of a level, in their order.
    std::vector<const DealerTable*> level(Level level) const;

    /// The tables that the list shows of a level: the first three, and one more each time the last shown of both
    /// levels have filled to their quick-start limit, the normal level first.
    std::vector<const DealerTable*> visible(Level level) const;

    /// Quick start's table: normal then advanced, table by table, the first below its quick-start limit.
    QuickChoice quickChoice(base::Chips chips, const DealerTable** table) const;

    /// The first table whose limit reaches the money and whose minimum the money holds. `shortOfMinimum` is set when
    /// a table's limit reached the money but its minimum did not.
    std::optional<hall::GameRoom> roomFromMoney(base::Chips money, bool* shortOfMinimum = nullptr) const;

    /// The first table of that level.
    std::optional<hall::GameRoom> roomFromLevel(int level) const;

private:
    DealerTable makeTable(Level level) const;
    std::size_t walkEnd() const;

    std::vector<hall::GameRoom> m_templates;
    std::vector<DealerTable> m_tables;
    bool m_built = false;
    bool m_haveOnline = false;
};

} // namespace hilo
