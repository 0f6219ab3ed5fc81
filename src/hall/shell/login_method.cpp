/*
 * Starts logins through the platform adapter and takes in the phone's answer to a Facebook login.
 * The answer arrives as a Call event with the key "login"; onLoginAnswer() checks it, and
 * onFacebookLogin() reshapes it into the fields of the web login and hands them back to the
 * adapter.
 */
#include "hall/shell/login_method.h"

#include "base/log.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/logging.h"
#include "effects/alarm_tip.h"
#include "hall/data/base_info.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/shell/platform.h"

namespace hall {

using base::Json;
using common::UserType;

LoginMethod::LoginMethod() {
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) {
        if (call.key == "login" && call.data)
            onLoginAnswer(*call.data);
    });
}

void LoginMethod::autoRequestLogin() {
    platformManager().autoLoginAdapter();
}

void LoginMethod::requestGuestLogin() {
    MyUserData().setUserType(UserType::Visitor);
    platformManager().loginCallbackAdapter(UserType::Visitor);
}

void LoginMethod::logOut() {
    MyUserData().clear();
    MySignAwardData().clear();
    MyPayData().clear();
    MyBaseInfoData().clear();
    MySwitchData().clear();
}

void LoginMethod::onLoginAnswer(const Json& answer) {
    // The player may have begun another kind of login while the phone was busy with this one.
    const UserType current = MyUserData().getUserType();
    // Both the player's present choice and the answer's own type must be Facebook; otherwise the
    // answer is dropped without a message.
    if (current != UserType::Facebook || answer["type"].toInt() != static_cast<int>(current))
        return;

    if (answer["status"].toInt() == 0)
        onFacebookLogin(answer);
    else
        effects::AlarmTip::play(answer["error"].asText("login error"));
}

void LoginMethod::onFacebookLogin(const Json& answer) {
    if (core::DEBUG_MODE)
        effects::AlarmTip::play("login suc");

    const std::string name = answer["name"].asText();
    const std::string siteMid = answer["siteMid"].asText();
    const std::string accessToken = answer["accessToken"].asText();
    // Registered with the log before the token goes into any request data.
    base::log::keepSecret(accessToken);

    const Json loginData{
        {"fbUser", {{"name", name}, {"mnick", name}, {"sitemid", siteMid}, {"email", ""}, {"pic", ""}}},
        {"access_token", accessToken},
        {"sig_sitemid", signedSiteMemberId(siteMid)},
    };
    MyUserData().setUserType(UserType::Facebook);
    platformManager().loginCallbackAdapter(UserType::Facebook, loginData);
}

} // namespace hall
