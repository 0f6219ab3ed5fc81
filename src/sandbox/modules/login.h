#pragma once

#include "sandbox/server.h"

#include <functional>
#include <string>
#include <variant>

namespace sandbox {

/// The web login, which makes an account the first time it sees a guest's device or a Facebook user.
class Login : public Module {
public:
    explicit Login(Server& server);

    /// The `aUser` record of the login answer, which other answers about a player repeat.
    Json userRecord(const Account& account) const;

    /// Lets a module add its members to the answer's `data`: `signAward`, `gameList`, `urls`, ...
    Hook<const WebCall&, Json&> answering;

    /// The account of a login by phone number ("phoneno"): its key, or why there is none.
    using PhoneLogin = std::function<std::variant<std::string, WebReply>(const WebCall&)>;
    void setPhoneLogin(PhoneLogin phoneLogin) { m_phoneLogin = std::move(phoneLogin); }

private:
    WebReply logIn(WebCall call);
    Account createAccount(const std::string& key, const WebCall& call);
    Json netConfig() const;

    Server& m_server;
    const Json m_newPlayer;
    PhoneLogin m_phoneLogin;
};

} // namespace sandbox
