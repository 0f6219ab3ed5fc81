#include "screens/lobby/lobby_controller.h"

#include "common/sound_players.h"
#include "common/toolkit.h"
#include "hall/data/base_info.h"
#include "hall/data/hall_config.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/load_controller.h"
#include "hall/shell/messages.h"
#include "hall/shell/platform.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {

using namespace hall;

LobbyController::LobbyController(BaseState& state) : BaseController(common::hallLayout("LobbyLayout"), state) {
    hallConfig().freshNetConfig();
    find<ui::Image>("img_avatar").setFile(loginFigureFile());
    find<ui::Image>("img_loginTitle").setFile(loginTitleFile());

    auto& nick = find<ui::Text>("text_nick");
    UIEx::follow(nick, MyUserData().nick, [&nick](const std::string& name) { nick.setText(name); });
    auto& money = find<ui::Text>("text_money");
    UIEx::follow(money, MyUserData().money, [&money](base::Chips now) { money.setText(ToolKit::skipMoney(now)); });

    onClick("btn_visitor", [this] { onGuestClick(); });
    onAnswer(*this, WebCommand::LOGIN_PHP, [this](const WebAnswer& answer) { onLoginPHPResponse(answer); });
    on<message::Logout>([this] { showFace(false); });
    showFace(MyUserData().getId() != 0);
}

void LobbyController::dtor() {
    common::kMusicPlayer().stop();
    BaseController::dtor();
}

void LobbyController::showFace(bool loggedIn) {
    find("view_login").setVisible(!loggedIn);
    find("view_ui").setVisible(loggedIn);
    find<ui::Button>("btn_visitor").setEnable(true);
    if (loggedIn)
        common::kMusicPlayer().play(common::Music::AudioHallBack, true);
    else
        common::kMusicPlayer().stop();
}

void LobbyController::onGuestClick() {
    find<ui::Button>("btn_visitor").setEnable(false);
    MyUserData().clear();
    MySwitchData().clear();
    platformManager().loginBtnClickAdapter(common::UserType::Visitor);
}

void LobbyController::onLoginPHPResponse(const WebAnswer& answer) {
    showFace(answer.ok());
}

} // namespace screens
