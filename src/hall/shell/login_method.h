#pragma once

#include "base/json.h"
#include "core/service.h"

namespace hall {

/// Turns the phone's answer to a Facebook login into the hall's web login.
class LoginMethod : public core::Object {
public:
    LoginMethod();

    void autoRequestLogin();
    void requestGuestLogin();

    /// Forgets everything of the player that the shared models hold.
    void logOut();

private:
    void onLoginAnswer(const base::Json& answer);
    void onFacebookLogin(const base::Json& answer);
};

inline LoginMethod& loginMethod() {
    return core::service<LoginMethod>();
}

} // namespace hall
