#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// What players change of themselves, kept with their account, and the record of their games.
class Profile : public Module {
public:
    static constexpr std::size_t kLongestName = 90; ///< bytes: thirty Thai letters

    explicit Profile(Server& server);

private:
    WebReply rename(const WebCall& call);
    WebReply changeSex(const WebCall& call);
    WebReply gameInfo(const WebCall& call) const;
    WebReply best(const WebCall& call) const;

    Server& m_server;
};

} // namespace sandbox
