/*
 * Counts props in one row for each player and prop, adding with an upsert and taking with a single
 * conditional update.
 */
#include "sandbox/store/bag.h"

namespace sandbox {

Bag::Bag(base::sql::Database& db) : m_db(db) {
    m_db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS props (
            uid INTEGER, prop INTEGER, number INTEGER NOT NULL CHECK (number >= 0), PRIMARY KEY (uid, prop)))");
}

int Bag::count(Uid uid, Prop prop) const {
    return m_db.queryValue("SELECT number FROM props WHERE uid = ? AND prop = ?", {uid, int(prop)}).asInt();
}

void Bag::add(Uid uid, Prop prop, int number) {
    m_db.run("INSERT INTO props VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET number = number + excluded.number",
             {uid, int(prop), number});
}

bool Bag::take(Uid uid, Prop prop, int number) {
    // A negative number would add props, hence the first test. With 3 held, taking 4 matches no
    // row, so nothing changes and the result is false.
    return number > 0 && m_db.run("UPDATE props SET number = number - ?3 WHERE uid = ?1 AND prop = ?2 AND number >= ?3",
                                  {uid, int(prop), number}) > 0;
}

} // namespace sandbox
