#pragma once

#include "sandbox/server.h"
#include "sandbox/table/bots.h"

namespace sandbox {

/// The rewards for bringing Facebook friends to the game. An invitation pays once for each friend, whoever sends it
/// again; a recall pays once a day for each friend called back. The friends who can be called back are bots that
/// stand in for Facebook friends with an account here; only a Facebook login has any.
class FacebookFriends : public Module {
public:
    static constexpr Chips kInviteReward = 500;
    static constexpr Chips kRecallReward = 1'000;
    /// How many bots a Facebook login may call back.
    static constexpr std::size_t kRecallable = 20;

    FacebookFriends(Server& server, Bots& bots);

private:
    std::string today() const;
    std::string recallKey(Uid friendId) const;

    WebReply payInvitations(const WebCall& call);
    WebReply recallConfig(const WebCall& call) const;
    WebReply recallable(const WebCall& call);
    WebReply payRecalls(const WebCall& call);
    WebReply stages(const WebCall& call) const;

    Server& m_server;
    Bots& m_bots;
};

} // namespace sandbox
