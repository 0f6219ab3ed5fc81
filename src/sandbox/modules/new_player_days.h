#pragma once

#include "sandbox/modules/login.h"

namespace sandbox {

/// A new account's first three days: each day's reward is offered at the login and taken once, that day only. The
/// offer is off until `new-player on`, so that a login ends in the bare lobby.
class NewPlayerDays : public Module {
public:
    static constexpr int kDays = 3;

    NewPlayerDays(Server& server, Login& login);

    /// Which of the first days today is, from 1; later days are above kDays.
    int dayOf(const Account& account) const;

private:
    void offer(const WebCall& call, Json& data) const;
    WebReply take(const WebCall& call);
    std::string keyOf(int day) const { return "new-player:day" + std::to_string(day); }

    Server& m_server;
    const Json m_days;
    bool m_offered = false;
};

} // namespace sandbox
