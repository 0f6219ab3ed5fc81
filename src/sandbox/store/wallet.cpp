/*
 * Changes balances by adding lines to a ledger in SQLite, each with the amount and the balance
 * after it. Payments, charges and settlements all go through apply, which checks the range and
 * writes the line. Used reward keys have a table of their own, and payOnce ties such a key to its
 * payment in one transaction.
 */
#include "sandbox/store/wallet.h"

#include <algorithm>
#include <stdexcept>

namespace sandbox {

// The ledger is the only record: a balance is that of the player's last line.
Wallet::Wallet(base::sql::Database& db, const base::Clock& clock) : m_db(db), m_clock(clock) {
    m_db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS ledger (
            id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, amount INTEGER NOT NULL, balance INTEGER NOT NULL,
            reason TEXT NOT NULL, time INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ledger_by_player ON ledger (uid, id);
        CREATE TABLE IF NOT EXISTS claims (uid INTEGER, key TEXT, PRIMARY KEY (uid, key)))");
}

Chips Wallet::balance(Uid uid) const {
    return m_db.queryValue("SELECT balance FROM ledger WHERE uid = ? ORDER BY id DESC LIMIT 1", {uid}).asInt64();
}

bool Wallet::settle(const std::vector<Change>& changes, std::string_view reason) {
    base::sql::Transaction transaction(m_db);
    for (const Change& change : changes) {
        // Each change sees the balance the previous one left, so a player may appear twice.
        // Returning before the commit drops the lines already written.
        if (!apply(change, reason))
            return false;
    }
    transaction.commit();
    return true;
}

void Wallet::pay(Uid uid, Chips amount, std::string_view reason) {
    if (amount < 0)
        throw std::logic_error("a negative payment for " + std::string(reason));
    // Cut to the room left, so apply has no reason to refuse: at 50 below kMostChips, a payment of
    // 200 adds 50.
    apply({uid, std::min(amount, kMostChips - balance(uid))}, reason);
}

bool Wallet::charge(Uid uid, Chips amount, std::string_view reason) {
    // The sign is tested first, since negating a negative amount would credit the player.
    return amount >= 0 && apply({uid, -amount}, reason);
}

bool Wallet::payOnce(Uid uid, Chips amount, std::string_view reason, std::string_view key) {
    base::sql::Transaction transaction(m_db);
    // Claimed inside the transaction, so that a payment that throws does not use the key up.
    if (!claim(uid, key))
        return false;
    pay(uid, amount, reason);
    transaction.commit();
    return true;
}

bool Wallet::claim(Uid uid, std::string_view key) {
    // The primary key makes a second insert a no-op that changes 0 rows, which gives false.
    return m_db.run("INSERT OR IGNORE INTO claims VALUES (?, ?)", {uid, key}) > 0;
}

bool Wallet::hasClaimed(Uid uid, std::string_view key) const {
    return m_db.queryRow("SELECT 1 FROM claims WHERE uid = ? AND key = ?", {uid, key}).has_value();
}

void Wallet::forget(Uid uid, std::string_view key) {
    m_db.run("DELETE FROM claims WHERE uid = ? AND key = ?", {uid, key});
}

std::vector<Wallet::Entry> Wallet::ledger(Uid uid) const {
    std::vector<Entry> entries;
    for (const auto& row : m_db.query("SELECT amount, balance, reason FROM ledger WHERE uid = ? ORDER BY id", {uid}))
        entries.push_back({row[0].asInt64(), row[1].asInt64(), row[2].asText()});
    return entries;
}

bool Wallet::apply(const Change& change, std::string_view reason) {
    const Chips before = balance(change.uid);
    // Compares with differences, because adding a huge amount to the balance first could overflow.
    // With 100 chips, -100 passes and leaves 0, while -101 is refused.
    if (change.amount < -before || change.amount > kMostChips - before)
        return false;
    if (change.amount != 0)
        m_db.run("INSERT INTO ledger (uid, amount, balance, reason, time) VALUES (?, ?, ?, ?, ?)",
                 {change.uid, change.amount, before + change.amount, reason, m_clock.now()});
    return true;
}

} // namespace sandbox
