#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The system notices and the player's own messages of `notices.json`: each player reads, deletes and takes the
/// reward of a notice for themselves, the reward once.
class Notices : public Module {
public:
    explicit Notices(Server& server);

    /// The player's notices and messages as before he opened any: unread, none deleted, no reward taken.
    void reset(Uid uid);

private:
    WebReply notices(const WebCall& call) const;
    WebReply messages(const WebCall& call) const;
    WebReply award(const WebCall& call);
    WebReply mark(const WebCall& call, const char* kind, const char* column);
    bool isSet(Uid uid, const char* kind, std::int64_t id, const char* column) const;

    Server& m_server;
    const Json m_catalogue;
    bool m_urgent = false;
};

} // namespace sandbox
