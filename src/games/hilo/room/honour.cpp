/*
 * A loss restarts the streak; from the third win on, the day recorded for the user decides.
 */
#include "games/hilo/room/honour.h"

#include "hall/data/game_setting.h"

namespace hilo {

bool HonourCount::count(bool won, int uid, const std::string& today) {
    if (!won) {
        m_wins = 0;
        return false;
    }
    ++m_wins;
    return m_wins >= kWins && hall::gameSetting().getCurrentUIDShareHonourEmblemInfo(uid) != today;
}

} // namespace hilo
