/*
 * Keeps one login row for each player in SQLite, written when a session opens and searched by the
 * digest of a key or by player.
 */
#include "sandbox/store/sessions.h"

#include "base/digest.h"

namespace sandbox {

Sessions::Sessions(base::sql::Database& db, base::Random random) : m_db(db), m_random(random) {
    m_db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS sessions (
            uid INTEGER PRIMARY KEY, key_digest TEXT NOT NULL, device_digest TEXT NOT NULL))");
}

std::string Sessions::open(Uid uid, std::string deviceId) {
    constexpr std::size_t kKeyDigits = 32;
    // Held in memory alone, so after a restart it is empty until somebody logs in.
    m_newest = uid;
    std::string key = m_random.hex(kKeyDigits);
    // The uid is the primary key, so REPLACE removes the player's earlier row and with it the old
    // key's digest.
    m_db.run("INSERT OR REPLACE INTO sessions (uid, key_digest, device_digest) VALUES (?, ?, ?)",
             {uid, base::md5(key), base::md5(deviceId)});
    return key;
}

std::optional<Uid> Sessions::playerOf(std::string_view key) const {
    const base::sql::Value uid = m_db.queryValue("SELECT uid FROM sessions WHERE key_digest = ?", {base::md5(key)});
    return uid.isNull() ? std::nullopt : std::optional<Uid>(uid.asInt());
}

bool Sessions::isOnDevice(Uid uid, std::string_view deviceId) const {
    const base::sql::Value device = m_db.queryValue("SELECT device_digest FROM sessions WHERE uid = ?", {uid});
    return !device.isNull() && device.asText() == base::md5(deviceId);
}

} // namespace sandbox
