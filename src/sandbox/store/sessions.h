#pragma once

#include "base/random.h"
#include "base/sqlite.h"
#include "sandbox/store/accounts.h"

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The live web logins, one for each player. They outlive the server, as a real one's do, so that a client stays
/// logged in while the server restarts. Only digests of the keys and devices are kept.
class Sessions {
public:
    Sessions(base::sql::Database& db, base::Random random);

    /// Gives the new session key; the player's earlier one stops working.
    std::string open(Uid uid, std::string deviceId);

    std::optional<Uid> playerOf(std::string_view key) const;

    /// Whether the player's live login came from this device: all that a hall login can be checked against.
    bool isOnDevice(Uid uid, std::string_view deviceId) const;

    /// Who logged in last: "the player" of the console's commands.
    std::optional<Uid> newest() const { return m_newest; }

private:
    base::sql::Database& m_db;
    base::Random m_random;
    std::optional<Uid> m_newest;
};

} // namespace sandbox
