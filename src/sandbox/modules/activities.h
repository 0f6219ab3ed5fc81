#pragma once

#include "sandbox/modules/cash_points.h"
#include "sandbox/modules/login.h"

namespace sandbox {

/// The hall's activities of `activities.json`. Each player joins one, finishes it (for a page to visit, by coming back
/// from it; for the others, from the console) and takes its reward once, after which it is no longer listed.
class Activities : public Module {
public:
    static constexpr int kNotJoined = 1;
    static constexpr int kRewardReady = 2;
    static constexpr int kRewardTaken = 3;

    Activities(Server& server, Login& login, CashPoints& cashPoints);

    int status(Uid uid, std::int64_t activity) const;

    /// The player's activities as before he joined any: none joined, no reward taken.
    void reset(Uid uid);

    /// The list of the login's answer and of `HallActivity.getActivityList`.
    Json listFor(Uid uid) const;

private:
    const Json* find(const Json& id) const;
    void setStatus(Uid uid, std::int64_t activity, int status);
    WebReply join(const WebCall& call);
    WebReply finish(const WebCall& call);
    WebReply reward(const WebCall& call);
    WebReply shareText(const WebCall& call) const;

    Server& m_server;
    CashPoints& m_cashPoints;
    const Json m_catalogue;
    bool m_special = false;
};

} // namespace sandbox
