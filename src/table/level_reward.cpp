/*
 * Stores the user's experience and derives the level from it; a level that differs from the one in
 * the game settings is saved and its reward asked for.
 */
#include "table/level_reward.h"

#include "base/user_level.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"

namespace table {

void showExpPopu(std::int64_t exp, int sid) {
    hall::MyUserData().setExp(exp);
    const auto level = base::levelOfExp(exp);
    if (!level || *level == hall::gameSetting().getLevel())
        return;
    hall::MyUserData().setLevel(*level);
    // Once saved, the level makes a further call with the same experience return early, with no
    // second request.
    hall::gameSetting().setLevel(*level).save();
    hall::httpModule().execute(hall::WebCommand::GET_UPGRADE_REWARD, {{"sid", sid}, {"level", *level}},
                               hall::Earlier::Keep);
}

} // namespace table
