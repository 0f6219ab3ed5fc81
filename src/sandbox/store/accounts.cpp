/*
 * Keeps accounts as rows of one SQLite table, found by id or by the MD5 digest of a key. Creating
 * one inserts a bare row, fills it through the same update that later saves use and tells the
 * listeners, all in one transaction, then reads the stored account back. Lookups build the Account
 * from a whole row.
 */
#include "sandbox/store/accounts.h"

#include "base/digest.h"

namespace sandbox {
namespace {

constexpr Uid kFirstId = 100'001;

// Takes the columns by position: SELECT * gives them in the order of CREATE TABLE, and a braced
// list is evaluated from left to right. A new or moved column must therefore change in both
// places; key_digest comes last and stays unread.
Account accountOf(const base::sql::Row& row) {
    auto column = row.begin();
    const auto next = [&]() -> const base::sql::Value& { return *column++; };
    return {.id = next().asInt(),
            .loginType = LoginType(next().asInt()),
            .siteId = next().asText(),
            .name = next().asText(),
            .sex = Sex(next().asInt()),
            .icon = next().asText(),
            .level = next().asInt(),
            .exp = next().asInt64(),
            .wins = next().asInt(),
            .losses = next().asInt(),
            .draws = next().asInt(),
            .maxMoney = next().asInt64(),
            .maxWin = next().asInt64(),
            .registered = next().asInt64()};
}

} // namespace

Accounts::Accounts(base::sql::Database& db, const base::Clock& clock) : m_db(db), m_clock(clock) {
    m_db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY, login_type INTEGER, site_id TEXT, name TEXT, sex INTEGER, icon TEXT,
            level INTEGER, exp INTEGER, wins INTEGER, losses INTEGER, draws INTEGER,
            max_money INTEGER, max_win INTEGER, registered INTEGER, key_digest TEXT NOT NULL UNIQUE))");
}

Account Accounts::create(std::string_view key, Account account) {
    base::sql::Transaction transaction(m_db);
    // On an empty table max(id) is NULL, so the first account gets 100001 and the next 100002.
    account.id = m_db.queryValue("SELECT coalesce(max(id) + 1, ?) FROM accounts", {kFirstId}).asInt();
    account.registered = m_clock.now();
    m_db.run("INSERT INTO accounts (id, key_digest) VALUES (?, ?)", {account.id, base::md5(key)});
    save(account);
    // Runs with the row complete but before the commit, so what listeners write to this database
    // is kept or dropped together with the account.
    created(account);
    transaction.commit();
    return get(account.id);
}

std::optional<Account> Accounts::find(Uid id) const {
    const auto row = m_db.queryRow("SELECT * FROM accounts WHERE id = ?", {id});
    return row ? std::optional(accountOf(*row)) : std::nullopt;
}

std::optional<Account> Accounts::findByKey(std::string_view key) const {
    return find(m_db.queryValue("SELECT id FROM accounts WHERE key_digest = ?", {base::md5(key)}).asInt());
}

// Leaves key_digest alone; an unknown id matches no row and changes nothing.
void Accounts::save(const Account& account) {
    m_db.run(R"(UPDATE accounts SET login_type = ?, site_id = ?, name = ?, sex = ?, icon = ?, level = ?, exp = ?,
                wins = ?, losses = ?, draws = ?, max_money = ?, max_win = ?, registered = ? WHERE id = ?)",
             {int(account.loginType), account.siteId, account.name, int(account.sex), account.icon, account.level,
              account.exp, account.wins, account.losses, account.draws, account.maxMoney, account.maxWin,
              account.registered, account.id});
}

} // namespace sandbox
