#pragma once

#include "sandbox/server.h"

#include <optional>
#include <vector>

namespace sandbox {

/// The sandbox's own players, from bots.json. Each has an account and a wallet like anybody else.
class Bots : public Module {
public:
    /// Where a bot is said to be playing until somebody follows it there.
    struct Haunt {
        int gameId = 0;
        int level = 0;
    };

    explicit Bots(Server& server);

    /// In the order of the catalogue.
    const std::vector<Uid>& all() const { return m_ids; }
    bool isBot(Uid uid) const;
    std::optional<Haunt> hauntOf(Uid uid) const;

    /// Any bot that sits at no table.
    std::optional<Uid> pickIdle();

    /// Gives a bot enough chips to last at a table with this minimum, and no more than its most (0: no limit), as a
    /// server would seat only a player whose chips fit the room.
    /// False when the database cannot keep it, on a full disk most often: the bot stays away then.
    [[nodiscard]] bool stake(Uid uid, Chips leastChips, Chips mostChips = 0);

    /// The JSON text that a client would send about itself.
    std::string profileOf(Uid uid) const;

    /// How long a person would look at the table before doing something, unless a driver has fixed it.
    Millis humanMoment();

    /// Every bot takes this long over each move from now on; none gives them their human moments again.
    void fixMoment(std::optional<Millis> moment) { m_fixedMoment = moment; }

private:
    Uid enrol(const Json& persona);

    Server& m_server;
    const Json m_personas;
    std::vector<Uid> m_ids;
    std::optional<Millis> m_fixedMoment;
};

} // namespace sandbox
