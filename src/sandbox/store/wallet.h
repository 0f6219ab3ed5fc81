#pragma once

#include "sandbox/store/accounts.h"

#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// Everybody's chips, for the web API and the tables alike. Each change is one transaction and a line of the ledger.
class Wallet {
public:
    /// No balance goes above this, so that sums of balances cannot overflow.
    static constexpr Chips kMostChips = 1'000'000'000'000'000;

    struct Change {
        Uid uid = 0;
        Chips amount = 0; ///< negative for a loss
    };

    struct Entry {
        Chips amount = 0;
        Chips balance = 0; ///< afterwards
        std::string reason;
    };

    Wallet(base::sql::Database& db, const base::Clock& clock);

    Chips balance(Uid uid) const;

    /// Makes all the changes, or none when one of them would take a balance out of its range.
    [[nodiscard]] bool settle(const std::vector<Change>& changes, std::string_view reason);

    /// Adds chips, as many as fit. A negative amount is a programming fault.
    void pay(Uid uid, Chips amount, std::string_view reason);

    /// Takes chips; false when the player has too few, or the amount (which may be a client's) is negative.
    [[nodiscard]] bool charge(Uid uid, Chips amount, std::string_view reason);

    /// Pays unless this player was paid under this key before: "order:1207", "sign-in:2024-01-15".
    [[nodiscard]] bool payOnce(Uid uid, Chips amount, std::string_view reason, std::string_view key);

    /// Uses a key up without paying, for a reward that is not chips; false when it was used before.
    [[nodiscard]] bool claim(Uid uid, std::string_view key);
    bool hasClaimed(Uid uid, std::string_view key) const;
    /// Makes a used key usable again, for the console that sets a player back to a reward not yet taken.
    void forget(Uid uid, std::string_view key);

    /// Oldest first.
    std::vector<Entry> ledger(Uid uid) const;

private:
    bool apply(const Change& change, std::string_view reason);

    base::sql::Database& m_db;
    const base::Clock& m_clock;
};

} // namespace sandbox
