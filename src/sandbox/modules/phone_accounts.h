#pragma once

#include "sandbox/server.h"

#include <string>
#include <variant>

namespace sandbox {

class Login;

/// Accounts that log in with an 11-digit phone number and a password. The SMS codes that registration and a reset
/// need are sent nowhere: `server sms-code PHONE` prints the last one. Passwords are kept as digests.
class PhoneAccounts : public Module {
public:
    static constexpr int kCodeMinutes = 10;

    PhoneAccounts(Server& server, Login& login);

    /// The last code sent to the number, empty when none is.
    std::string lastCode(const std::string& phone) const;

private:
    WebReply sendCode(const WebCall& call);
    WebReply resetPassword(const WebCall& call);
    std::variant<std::string, WebReply> logIn(const WebCall& call);
    bool isRegistered(const std::string& phone) const;
    bool takeCode(const std::string& phone, const std::string& act, const std::string& code);
    std::string digestOf(const std::string& phone, const std::string& password) const;

    Server& m_server;
};

} // namespace sandbox
