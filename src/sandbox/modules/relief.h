#pragma once

#include "sandbox/server.h"

#include <map>

namespace sandbox {

/// The ways back for a broke player: a few grants a day, friends' help, and the call-back reward's terms.
class Relief : public Module {
public:
    static constexpr Chips kGrant = 5000;
    static constexpr int kGrantsPerDay = 3;
    static constexpr Chips kBrokeBelow = 1000;

    explicit Relief(Server& server);

private:
    WebReply counts(const WebCall& call);
    WebReply grant(const WebCall& call);
    int& takenToday(Uid uid);

    Server& m_server;
    std::map<std::pair<Uid, std::int64_t>, int> m_taken;
};

} // namespace sandbox
