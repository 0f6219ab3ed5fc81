#pragma once

#include "common/constants.h"
#include "engine/picture.h"
#include "hall/shell/base_controller.h"

#include <vector>

namespace base {
class Json;
}

namespace hall {
class ImgData;
struct WebAnswer;
} // namespace hall

namespace hall::message {
struct loginserver;
struct giftSendBroadcast;
} // namespace hall::message

namespace screens {

/// How far the experience has come within its level, 0 to 99: the bar never shows a level as complete.
int levelPercent(int level, std::int64_t exp);

class GameTab;
class Marquee;

/// The hall's home screen. It has two faces on one layout: the login face until somebody is logged in, and then
/// the hall itself: the player's bar on top, the game list, the message bar and the bottom bar.
class LobbyController : public hall::BaseController {
public:
    explicit LobbyController(hall::BaseState& state);

    void resume(const core::Bundle& bundle) override;
    void onBack() override;

    GameTab* gameTab() const { return m_gameTab.get(); }
    Marquee& marquee() const { return *m_marquee; }

    // The parts of the entrance, each callable by itself, as the gallery shows them.
    void loginAnim();
    void logoutAnim(bool animate);
    void hallInAnim();
    void enterHallAnim();

    /// Shown exactly when the value is a number above 0.
    void setTaskAwardsNum(int count);
    void setRankAwardsNum(int count);

private:
    void dtor() override;

    // The login face (lobby_controller.cpp).
    void chooseFace();
    void onGuestClick();
    void onFacebookClick();
    void onAutoLogin(common::UserType loginType);
    void onFaceBookLogin();
    void onLogout();
    void onLoginPHPResponse(const hall::WebAnswer& answer);
    void tellTheFailedLogin(const hall::WebAnswer& answer);
    void loginLoadingAnim();
    void slideOffRight(core::DrawingBase& node);
    void loadGameList();
    void cancelAutoLogin();
    void askForLoginCounts(const base::Json& user);

    // What the rest of the hall tells the lobby (lobby_messages.cpp).
    void listenToHall();
    void onGetFriendUnread(const base::Json& data);
    void onLoginServer(const hall::message::loginserver& login);
    void onGiftSendBroadcast(const hall::message::giftSendBroadcast& gift);
    void askForRating();

    // The ways in from outside (lobby_start.cpp).
    void handleStartEvent();
    void onNotification(const base::Json& metadata);
    void onActivityToFunction(const base::Json& data);
    void askForAppUpdate();
    void showLobbyBg(const std::string& url);
    void showOldActIcon(const std::string& url);
    void startLogin(common::UserType userType);

    // The two bars (lobby_bars.cpp).
    void loadBars();
    void decodePopupsAhead();
    void bindUiNotice();
    void updateUserInfo();
    void setMoney(base::Chips amount);
    void setHeadImg(const std::string& file);
    void setExpProgress();
    void showFriendDot();
    void startDecorations();

    core::Weak<GameTab> m_gameTab;
    Marquee* m_marquee = nullptr;
    core::Timer m_autoLogin;
    core::Timer m_dots;
    core::Timer m_shine;
    core::Timer m_loginWait;
    core::Timer m_pulse;
    core::Timer m_startJump;
    core::Timer m_decodeAhead;
    std::vector<engine::PicturePtr> m_popupPictures; ///< decoded ahead, held until a popup shows them
    core::Scoped<hall::ImgData> m_lobbyBg;
    core::Scoped<hall::ImgData> m_actIcon;
};

} // namespace screens
