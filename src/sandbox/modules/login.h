#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The web login, which makes an account the first time it sees a guest's device or a Facebook user.
class Login : public Module {
public:
    explicit Login(Server& server);

    /// The `aUser` record of the login answer, which other answers about a player repeat.
    Json userRecord(const Account& account) const;

    /// Lets a module add its members to the answer's `data`: `signAward`, `gameList`, `urls`, ...
    Hook<const WebCall&, Json&> answering;

private:
    WebReply logIn(WebCall call);
    Account createAccount(const std::string& key, const WebCall& call);
    Json netConfig() const;

    Server& m_server;
    const Json m_newPlayer;
};

} // namespace sandbox
