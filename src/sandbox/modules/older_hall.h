#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// What the hall's older modules ask of the web API: the daily-login reward and the real-name form.
class OlderHall : public Module {
public:
    static constexpr Chips kLoginReward = 10'000;

    explicit OlderHall(Server& server);

private:
    WebReply loginReward(const WebCall& call);
    WebReply realName(const WebCall& call);

    Server& m_server;
};

} // namespace sandbox
