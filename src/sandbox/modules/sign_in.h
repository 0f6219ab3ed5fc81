#pragma once

#include "sandbox/modules/login.h"

namespace sandbox {

/// The daily sign-in: a run of consecutive days, each paid once, that starts again after a day missed or at its end.
/// It is offered at the login from `sign-in on`, so that a login ends in the bare lobby otherwise.
class SignIn : public Module {
public:
    SignIn(Server& server, Login& login);

    /// Days of the present run signed before today.
    int signedDays(Uid uid) const;

private:
    void offer(const WebCall& call, Json& data) const;
    WebReply sign(const WebCall& call);

    Server& m_server;
    const Json m_run;
    bool m_offered = false;
};

} // namespace sandbox
