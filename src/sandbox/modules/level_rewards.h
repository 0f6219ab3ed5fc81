#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The reward of a new level: chips for every level reached, each paid once, however often it is asked for.
class LevelRewards : public Module {
public:
    /// The web API's numbers for the rewards of the tables; the hall's own would be another. Mixed Ten's tables ask
    /// under a number of their own.
    static constexpr int kTableRewards = 108;
    static constexpr int kMixedTenRewards = 106;
    static constexpr Chips kChipsPerLevel = 1000;

    explicit LevelRewards(Server& server);

private:
    WebReply upgrade(const WebCall& call);

    Server& m_server;
};

} // namespace sandbox
