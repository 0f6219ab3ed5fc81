/*
 * Fills small hall models from JSON and searches their lists row by row, the first match in list
 * order winning. A search without a match gives null, except getPamountByLevel(), which falls back
 * to the last row. Arguments left out there and in getSuggestLevelConfigVarMoney() come from the
 * current room or the player's data.
 */
#include "legacy/hall/models/older_models.h"

#include "core/logging.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"

namespace legacy {

void CashTask::init(const base::Json& data) {
    setId(data["id"].asInt())
        .setTitle(data["title"].asText())
        .setContent(data["content"].asText())
        .setType(data["type"].asInt())
        .setReward(data["reward"].asText())
        .setProcess(data["process"].asText());
}

std::optional<base::Chips> LevelConfigData::getPamountByLevel(std::optional<int> level) const {
    // The count check also protects the back() below, which needs at least one row.
    if (!getInit() || count() == 0)
        return std::nullopt;
    const int wanted = level ? *level : hall::G_RoomCfg().getLevel();
    for (const auto& row : *this) {
        if (row->getLevel() == wanted)
            return row->getRecommend();
    }
    const base::Chips last = getData().back()->getRecommend();
    core::printInfo("no level row for {}, the last one's {}", wanted, last);
    return last;
}

std::shared_ptr<LevelConfig> LevelConfigData::getSuggestLevelConfigVarMoney(std::optional<base::Chips> money,
                                                                            std::optional<int> gameType) const {
    const int game = gameType ? *gameType : hall::G_RoomCfg().getGameType();
    const base::Chips chips = money ? *money : hall::MyUserData().getMoney();
    for (const auto& row : *this) {
        // The first requirement met wins, not the highest: with rows requiring 1000 and then 5000,
        // a player with 6000 gets the 1000 row. The order of the list therefore decides the
        // suggestion.
        if (row->getGameType() == game && chips >= row->getRequire())
            return row;
    }
    return nullptr;
}

std::shared_ptr<LevelConfig> LevelConfigData::getLevelConfig(int gameType, int level) const {
    for (const auto& row : *this) {
        if (row->getGameType() == gameType && row->getLevel() == level)
            return row;
    }
    return nullptr;
}

void MakhosRoom::init(const base::Json& row) {
    // Values are taken by position, not by key, so the indexes must follow the row's column order.
    setLevel(row[0].asInt()).setScore(row[1].asInt64()).setAnte(row[2].asInt64()).setFee(row[3].asInt64());
    core::printInfo("makhos room {} {} {} {}", getLevel(), getScore(), getAnte(), getFee());
}

const base::Json* Prop::getPropById(int id) const {
    for (const base::Json& prop : getPropList()) {
        // An id that cannot be read counts as -1, so a lookup for 0 does not hit it.
        if (prop["id"].asInt(-1) == id)
            return &prop;
    }
    return nullptr;
}

std::shared_ptr<Prop> PropData::getConfigByLevel(int level) const {
    for (const auto& row : *this) {
        if (row->getLevel() == level)
            return row;
    }
    return nullptr;
}

} // namespace legacy
