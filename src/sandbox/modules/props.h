#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The catalogue of props, what a player has of each, and the use of one.
class Props : public Module {
public:
    explicit Props(Server& server);

private:
    WebReply catalogue() const;
    WebReply owned(const WebCall& call) const;
    WebReply use(const WebCall& call);

    Server& m_server;
    const Json m_props;
};

} // namespace sandbox
