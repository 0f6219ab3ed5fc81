#pragma once

#include "base/random.h"
#include "sandbox/store/accounts.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The live web logins, one for each player. They end with the server.
class Sessions {
public:
    explicit Sessions(base::Random random) : m_random(random) {}

    /// Gives the new session key; the player's earlier one stops working.
    std::string open(Uid uid, std::string deviceId);

    std::optional<Uid> playerOf(std::string_view key) const;

    /// Whether the player's live login came from this device: all that a hall login can be checked against.
    bool isOnDevice(Uid uid, std::string_view deviceId) const;

    /// Who logged in last: "the player" of the console's commands.
    std::optional<Uid> newest() const { return m_newest; }

private:
    struct Session {
        std::string key;
        std::string deviceId;
    };

    base::Random m_random;
    std::map<Uid, Session> m_sessions;
    std::optional<Uid> m_newest;
};

} // namespace sandbox
