/*
 * Keeps the banker tables in one vector and works out which to show and which a player may take.
 * setTemplates stores the level rows and builds the first tables; acceptOnline then spreads the
 * server's records over them by level and adds tables when records outnumber them. level hands out
 * pointers into the vector, and visible and quickChoice build on it, so those pointers hold only
 * until a table is added.
 */
#include "games/hilo/lobby/dealer_tables.h"

#include "base/json.h"

#include <algorithm>
#include <limits>

namespace hilo {

namespace {

int levelNumber(DealerTables::Level level) {
    return level == DealerTables::Level::Normal ? DealerTables::kNormalLevel : DealerTables::kAdvancedLevel;
}

} // namespace

// The level's template row must exist, so both callers check the row count first. Level and id are
// overwritten whatever the row held, and id 0 stands until a record brings one.
DealerTable DealerTables::makeTable(Level level) const {
    DealerTable table{.room = m_templates[level == Level::Normal ? 0 : 1]};
    table.room.level = levelNumber(level);
    table.room.tableId = 0;
    return table;
}

void DealerTables::setTemplates(const std::vector<hall::GameRoom>& rows) {
    m_templates = rows;
    if (m_built)
        return;
    for (const Level level : {Level::Normal, Level::Advanced}) {
        if (m_templates.size() <= (level == Level::Normal ? 0U : 1U))
            continue;
        for (int table = 0; table < kFirstTables; ++table)
            m_tables.push_back(makeTable(level));
    }
    m_built = true;
}

bool DealerTables::acceptOnline(const base::Json& answer) {
    const auto& records = answer["onlinenumber"].items();
    if (records.size() < 2 * kFirstTables)
        return false;
    m_haveOnline = true;
    if (!m_built)
        return true;
    std::vector<const base::Json*> sorted;
    for (const base::Json& record : records)
        sorted.push_back(&record);
    // A record without a table id never sorts before another.
    const auto idOf = [](const base::Json* record) {
        const base::Json& id = (*record)["tid"];
        return id.exists() ? id.asInt64() : std::numeric_limits<std::int64_t>::max();
    };
    // Stable, so records with equal or missing ids keep the answer's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&idOf](const base::Json* a, const base::Json* b) { return idOf(a) < idOf(b); });
    std::size_t next[2] = {0, 0};
    for (const base::Json* record : sorted) {
        const int levelId = (*record)["level"].asInt();
        if (levelId != kNormalLevel && levelId != kAdvancedLevel)
            continue;
        const Level level = levelId == kNormalLevel ? Level::Normal : Level::Advanced;
        // The record's rank within its level picks the table: ids 3 (level 111), 5 and 7 (level
        // 110) go to the first advanced, first normal and second normal table. A table's id can
        // therefore change when a lower one appears.
        const std::size_t index = next[level == Level::Normal ? 0 : 1]++;
        std::size_t seen = 0;
        DealerTable* table = nullptr;
        for (DealerTable& candidate : m_tables) {
            if (candidate.room.level == levelId && seen++ == index) {
                table = &candidate;
                break;
            }
        }
        if (!table) {
            if (m_templates.size() <= (level == Level::Normal ? 0U : 1U))
                continue;
            // The pointer is taken after push_back, which may move the vector's tables.
            m_tables.push_back(makeTable(level));
            table = &m_tables.back();
        }
        table->online = (*record)["onlineNumber"].asInt();
        table->room.tableId = (*record)["tid"].asInt();
    }
    return true;
}

std::vector<const DealerTable*> DealerTables::level(Level level) const {
    std::vector<const DealerTable*> tables;
    for (const DealerTable& table : m_tables) {
        if (table.room.level == levelNumber(level))
            tables.push_back(&table);
    }
    return tables;
}

std::vector<const DealerTable*> DealerTables::visible(Level which) const {
    const auto normal = level(Level::Normal);
    const auto advanced = level(Level::Advanced);
    const std::size_t both = std::min(normal.size(), advanced.size());
    std::size_t stop = both;
    bool stoppedAtNormal = false;
    for (std::size_t i = 0; i < both; ++i) {
        if (normal[i]->belowQuickLimit()) {
            stop = i + 1;
            stoppedAtNormal = true;
            break;
        }
        if (advanced[i]->belowQuickLimit()) {
            stop = i + 1;
            break;
        }
    }
    auto shown = which == Level::Normal ? normal : advanced;
    std::size_t count = std::max<std::size_t>(kFirstTables, stop);
    // Suppose three pairs are full and the fourth normal table has room: stop is 4 and four normal
    // tables show. The fourth advanced one stays hidden while it has room too, and shows once the
    // fourth normal table fills. stoppedAtNormal is tested first because it proves that stop is at
    // least 1 and the index valid.
    if (which == Level::Advanced && stoppedAtNormal && advanced[stop - 1]->belowQuickLimit())
        count = std::max<std::size_t>(kFirstTables, stop - 1);
    // Taking the smaller count keeps resize from padding the list with null pointers.
    shown.resize(std::min(count, shown.size()));
    return shown;
}

// The caller's pointer is written only when the answer is Table; otherwise it keeps its value.
QuickChoice DealerTables::quickChoice(base::Chips chips, const DealerTable** table) const {
    if (!m_haveOnline)
        return QuickChoice::NoOnlineList;
    // Chips equal to a table's minimum are enough, as a tap on that table admits them.
    if (std::none_of(m_tables.begin(), m_tables.end(),
                     [chips](const DealerTable& each) { return each.room.minchip <= chips; }))
        return QuickChoice::TooPoor;
    const auto normal = level(Level::Normal);
    const auto advanced = level(Level::Advanced);
    for (std::size_t i = 0; i < std::min(normal.size(), advanced.size()); ++i) {
        for (const DealerTable* candidate : {normal[i], advanced[i]}) {
            if (candidate->belowQuickLimit()) {
                if (table)
                    *table = candidate;
                return QuickChoice::Table;
            }
        }
    }
    return QuickChoice::AllFull;
}

std::optional<hall::GameRoom> DealerTables::roomFromMoney(base::Chips money, bool* shortOfMinimum) const {
    for (const DealerTable& table : m_tables) {
        if (table.room.limit < money)
            continue;
        if (money >= table.room.minchip)
            return table.room;
        // The flag is never cleared here and may stay set beside a table found later, so a caller
        // starts it at false and looks at the result first.
        if (shortOfMinimum)
            *shortOfMinimum = true;
    }
    return std::nullopt;
}

std::optional<hall::GameRoom> DealerTables::roomFromLevel(int levelId) const {
    for (const DealerTable& table : m_tables) {
        if (table.room.level == levelId)
            return table.room;
    }
    return std::nullopt;
}

} // namespace hilo
