#include "sandbox/modules/level_rewards.h"

#include "base/user_level.h"

namespace sandbox {

LevelRewards::LevelRewards(Server& server) : m_server(server) {
    server.db.defineTables("CREATE TABLE IF NOT EXISTS level_rewards (uid INTEGER NOT NULL, level INTEGER NOT NULL,"
                           " PRIMARY KEY (uid, level))");
    server.web.on("Level.upGrade", std::bind_front(&LevelRewards::upgrade, this));
}

WebReply LevelRewards::upgrade(const WebCall& call) {
    const int level = call.param["level"].asInt();
    const int sid = call.param["sid"].asInt();
    if (sid != kTableRewards && sid != kMixedTenRewards)
        return WebReply::refusal("ไม่พบรางวัลนี้ค่ะ");
    // Only a level that the experience has reached, and never the first, which everybody has.
    const std::optional<int> reached = base::levelOfExp(m_server.accounts.get(call.uid).exp);
    if (level < 2 || !reached || level > *reached)
        return WebReply::refusal("ยังไม่ถึงเลเวลนี้ค่ะ");
    const Chips reward = kChipsPerLevel * level;
    base::sql::Transaction together(m_server.db);
    if (m_server.db.run("INSERT OR IGNORE INTO level_rewards (uid, level) VALUES (?, ?)", {call.uid, level}) == 0)
        return WebReply::refusal("รับรางวัลเลเวลนี้ไปแล้วค่ะ");
    m_server.wallet.pay(call.uid, reward, "level reward");
    together.commit();
    return Json{{"level", level}, {"addMoney", reward}, {"addProps", 0}, {"money", m_server.money(call.uid)}};
}

} // namespace sandbox
