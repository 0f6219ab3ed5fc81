#pragma once

#include "hall/shell/base_controller.h"

namespace hall {
struct WebAnswer;
}

namespace screens {

/// The hall's home screen: the login face until somebody is logged in, and then the player's own.
class LobbyController : public hall::BaseController {
public:
    explicit LobbyController(hall::BaseState& state);

private:
    void dtor() override;

    void showFace(bool loggedIn);
    void onGuestClick();
    void onLoginPHPResponse(const hall::WebAnswer& answer);
};

} // namespace screens
