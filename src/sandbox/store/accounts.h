#pragma once

#include "base/chips.h"
#include "base/clock.h"
#include "base/sqlite.h"
#include "sandbox/kit/hook.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

using base::Chips;
using Uid = std::int32_t;

enum class LoginType { Bot = 0, Facebook = 1, Guest = 2 };

/// As the web API counts; a room's profile has one less.
enum class Sex { Male = 1, Female = 2 };

/// A player or a bot. Their chips are in the Wallet and their props in the Bag.
struct Account {
    Uid id = 0;
    LoginType loginType = LoginType::Guest;
    std::string siteId{};
    std::string name{};
    Sex sex = Sex::Male;
    std::string icon{}; ///< a path on the FileHost, whose address changes from run to run; empty for none
    int level = 1;
    std::int64_t exp = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    Chips maxMoney = 0;
    Chips maxWin = 0;
    base::UnixTime registered = 0;
};

class Accounts {
public:
    Accounts(base::sql::Database& db, const base::Clock& clock);

    /// Gives the account its id and its date. The key finds it again and is stored only as a digest.
    Account create(std::string_view key, Account account);

    std::optional<Account> find(Uid id) const;
    std::optional<Account> findByKey(std::string_view key) const;

    /// For an id that is known to exist.
    Account get(Uid id) const { return find(id).value(); }

    void save(const Account& account);

    /// The moment for a module to hand out what a new account starts with.
    Hook<const Account&> created;

private:
    base::sql::Database& m_db;
    const base::Clock& m_clock;
};

} // namespace sandbox
