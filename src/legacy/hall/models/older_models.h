#pragma once

#include "base/chips.h"
#include "base/json.h"
#include "hall/data/data_list.h"
#include "hall/data/images.h"

#include <optional>
#include <string>
#include <vector>

namespace legacy {

class ActivitiesData {
public:
    PROPERTY(int, actnum, Actnum, 0);
};

/// A task of the cash-point exchange, with its picture.
class CashTask : public hall::ImgData {
public:
    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, title, Title);
    PROPERTY(std::string, content, Content);
    PROPERTY(int, type, Type, 0);
    PROPERTY(std::string, reward, Reward); ///< JSON text
    PROPERTY(std::string, image, Image);
    PROPERTY(std::string, process, Process);

    /// Leaves the picture as it is.
    void init(const base::Json& data);
};

/// What a room level admits, and the recharge it recommends there.
class LevelConfig {
public:
    PROPERTY(int, gameType, GameType, 0);
    PROPERTY(int, level, Level, 0);
    PROPERTY(base::Chips, recommend, Recommend, 0);
    PROPERTY(base::Chips, require, Require, 0);
    PROPERTY(base::Chips, xzrequire, Xzrequire, 0);
    PROPERTY(base::Chips, uppermost, Uppermost, 0);
};

class LevelConfigData : public hall::DataList<LevelConfig> {
public:
    PROPERTY(std::int64_t, time, Time, 0);

    /// The level's recommendation (the room's level when absent), else the last row's; absent until filled.
    std::optional<base::Chips> getPamountByLevel(std::optional<int> level = {}) const;

    /// The first row, in list order, of the game (the room's when absent) that admits the money (the player's).
    std::shared_ptr<LevelConfig> getSuggestLevelConfigVarMoney(std::optional<base::Chips> money = {},
                                                               std::optional<int> gameType = {}) const;

    std::shared_ptr<LevelConfig> getLevelConfig(int gameType, int level) const;
};

/// A room of the Makhos game: a row of level, score, ante and fee.
class MakhosRoom {
public:
    PROPERTY(int, level, Level, 0);
    PROPERTY(std::int64_t, score, Score, 0);
    PROPERTY(base::Chips, ante, Ante, 0);
    PROPERTY(base::Chips, fee, Fee, 0);

    void init(const base::Json& row);
};

/// The props of a room level.
class Prop {
public:
    PROPERTY(int, level, Level, 0);
    PROPERTY(base::Chips, limit, Limit, 2'100'000'000);
    PROPERTY(std::vector<base::Json>, propList, PropList);

    /// The first prop with the id; null when none has it.
    const base::Json* getPropById(int id) const;
};

class PropData : public hall::DataList<Prop> {
public:
    std::shared_ptr<Prop> getConfigByLevel(int level) const;
};

class SignAward {
public:
    PROPERTY(std::string, money, Money);
};

} // namespace legacy
