#include "screens/lobby/lobby_controller.h"

#include "common/sound_players.h"
#include "core/engine_io.h"
#include "core/event_dispatcher.h"
#include "core/game_string.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/base_info.h"
#include "hall/data/game_setting.h"
#include "hall/data/hall_config.h"
#include "hall/data/images.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/web_answer.h"
#include "hall/pay/pay.h"
#include "hall/settings.h"
#include "hall/shell/load_controller.h"
#include "hall/shell/messages.h"
#include "hall/shell/platform.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "phone/native_protocol.h"
#include "screens/lobby/game_tab.h"
#include "screens/lobby/marquee.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "wire/hall_packets.h"

namespace screens {

using namespace hall;
using namespace std::chrono_literals;
using common::UserType;
using core::Ease;

namespace {

enum Slot { kSlideSlot = 11, kFadeSlot, kSettleSlot };

constexpr int kShinePoints = 13;
constexpr core::Millis kAutoLoginDelay = 500ms;
constexpr core::Millis kLoginWait = 800ms;

} // namespace

LobbyController::LobbyController(BaseState& state) : BaseController(common::hallLayout("LobbyLayout"), state) {
    hallConfig().freshNetConfig();

    // Offline play belongs to the checkers edition; until that edition links its popup the button stays away.
    const bool offline =
        settings().packageName == "com.wongphai.makhos" && windowManager().isLinked(WindowTag::OfflinePopu);
    find("btn_makhosOffline").setVisible(offline);
    if (offline) {
        onClick("btn_makhosOffline", [] {
            MyUserData().setMakhosOfflineFlag(OfflinePlay::Chosen);
            windowManager().showWindow(WindowTag::OfflinePopu);
        });
    }
    showLoginArtwork(*this);

    auto& marquee = find("view_marquee").add<Marquee>();
    m_marquee = &marquee;
    loadGameList();
    loadBars();

    onClick("btn_facebook", [this] { onFacebookClick(); });
    onClick("btn_visitor", [this] { onGuestClick(); });
    // Only while the test network is on, which the switcher behind it may turn off.
    find("btn_debug").setVisible(settings().localNet);
    on<message::NetworkSwitched>([this] { find("btn_debug").setVisible(settings().localNet); });
    onClick("btn_debug", [] { windowManager().showWindow(WindowTag::TestToolPopu); });

    onAnswer(*this, WebCommand::LOGIN_PHP, [this](const WebAnswer& answer) { onLoginPHPResponse(answer); });
    on<message::FaceBooklogin>([this] { onFaceBookLogin(); });
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) {
        if (call.key == phone::kActivityGoFunction && call.data)
            onActivityToFunction(*call.data);
    });
    on<message::Logout>([this] { onLogout(); });
    listenToHall();
    on<message::LobbyExitGame>([] {
        // Tells the phone whether a game's unpacking failed in this run, so that it can put its backup back.
        MyGameVerManager().checkUpdateFinish();
        nativeEvent().Exit();
        GameSocketMgr().closeSocketSync();
    });
    on<message::showBeginnerHelp>([this] {
        if (auto* tab = m_gameTab.get())
            tab->initBeginnerHelpMain();
        gameSetting().setBeginnerStep({.stage = BeginnerStep::Stage::Second});
    });
    on<wire::EntireBroadcastRsp>([this](const wire::EntireBroadcastRsp& push) {
        const base::Json data = push.data();
        if (!data.isObject())
            return;
        if (data["type"].asInt() == wire::EntireBroadcastRsp::kPlayerMessage)
            m_marquee->addUserMsg(data["info"].asText(), data["mid"].asInt() == MyUserData().getId());
        m_marquee->startMarquee();
    });

    if (!MyUserData().getActIconUrl().empty())
        showOldActIcon(MyUserData().getActIconUrl());
    chooseFace();
    // The rooms ask for the level-up reward again from level 1 on whenever the lobby is built.
    gameSetting().setLevel(1).save();
    if (gameSetting().getBeginnerStep().stage == BeginnerStep::Stage::Second) {
        if (auto* tab = m_gameTab.get())
            tab->initBeginnerHelpOther();
        gameSetting().setBeginnerStep({.stage = BeginnerStep::Stage::Playing, .money = MyUserData().getMoney()});
    }
    UIEx::bind(*this, MySwitchData().lobbyBg, [this](const std::string& url, const std::string&) { showLobbyBg(url); });
    MySwitchData().setLobbyBg(MySwitchData().getLobbyBg());
    // The protected store could not be read: when the copy of the device id brought the guest's login back by itself
    // nothing is lost and nothing is said; otherwise the player hears it before he wonders where his account went.
    if (core::engineIo().secrets.takeSetAside() && !core::engineIo().secrets.keptDeviceId())
        effects::AlarmTip::play(STR_SAVED_LOGIN_UNREADABLE);
}

// A background that is not on the phone yet is fetched now and shown from the next visit of the lobby on.
void LobbyController::showLobbyBg(const std::string& url) {
    if (url.empty())
        return;
    auto& image = own<ImgData>();
    m_lobbyBg = core::Scoped<ImgData>(image);
    image.setImgUrl(url);
    if (image.checkImg())
        find<ui::Image>("scene_bg").setFile(core::ImageSource(image.getImgName()));
}

void LobbyController::showOldActIcon(const std::string& url) {
    auto& image = own<ImgData>();
    m_actIcon = core::Scoped<ImgData>(image);
    auto& button = find<ui::Button>("btn_oldAct");
    UIEx::bind(button, image.imgName, [&button, &image](const std::string& file, const std::string&) {
        if (!file.empty() && image.checkImg())
            button.setFile(core::ImageSource(file));
    });
    image.setImgUrl(url);
}

void LobbyController::dtor() {
    common::kMusicPlayer().stop();
    BaseController::dtor();
}

void LobbyController::chooseFace() {
    const auto& user = MyUserData();
    if (user.getMakhosOfflineFlag() == OfflinePlay::Returned) {
        logoutAnim(false);
        return;
    }
    if (user.getId() == 0) {
        logoutAnim(false);
        // The automatic login waits a moment so that the face is seen; a tap before then goes first.
        m_autoLogin = after(kAutoLoginDelay, [this] {
            onAutoLogin(gameSetting().getLoginType());
            askForAppUpdate();
        });
        return;
    }
    find("view_login").setVisible(false);
    find("view_ui").setVisible(true);
    find("scene_bg").setVisible(true);
    find("scene_bg_clear").setVisible(false);
    m_marquee->getSysMsg();
}

void LobbyController::onBack() {
    windowManager().showWindow(WindowTag::LobbyExitGamePopu);
}

// A tap before the automatic login takes its place; the app store is asked about a new build all the same.
void LobbyController::cancelAutoLogin() {
    if (m_autoLogin)
        askForAppUpdate();
    m_autoLogin = {};
}

void LobbyController::askForAppUpdate() {
    // Nothing in the hall fills the app-update notice, so its Umeng and forced flags keep their defaults.
    constexpr int kDeltaUpdate = 0;
    constexpr int kForceUpdate = 0;
    nativeEvent().UpdateByUmeng(1, kDeltaUpdate, kForceUpdate, 1);
}

// Whatever was logged in before goes, and so does its socket.
void LobbyController::startLogin(UserType userType) {
    GameSocketMgr().closeSocketSync();
    MyUserData().clear();
    MySwitchData().clear();
    MyUserData().setUserType(userType);
}

void LobbyController::onGuestClick() {
    cancelAutoLogin();
    startLogin(UserType::Visitor);
    loginAnim();
    gameSetting().setLoginType(UserType::None).save();
}

void LobbyController::onFacebookClick() {
    cancelAutoLogin();
    startLogin(UserType::Facebook);
    nativeEvent().login();
    gameSetting().setLoginType(UserType::Facebook).save();
}

void LobbyController::onAutoLogin(UserType loginType) {
    MyUserData().clear();
    MySwitchData().clear();
    MyUserData().setUserType(loginType);
    if (loginType == UserType::Visitor) {
        GameSocketMgr().closeSocketSync();
        loginAnim();
    } else if (loginType == UserType::Facebook) {
        GameSocketMgr().closeSocketSync();
        nativeEvent().login();
    }
}

void LobbyController::onFaceBookLogin() {
    MyUserData().setUserType(UserType::Facebook);
    loginAnim();
}

void LobbyController::onLogout() {
    cancelAutoLogin();
    // A touch on the login face must not bring the old account back through the hall socket.
    MyUserData().setAddrList({});
    GameSocketMgr().closeSocketSync();
    nativeEvent().vantrelAd(AdEvent::Logout, std::to_string(MyUserData().getId()));
    gameSetting().setSesskey({});
    gameSetting().setRegisterGame({});
    gameSetting().setLoginType(UserType::None).save();
    MyUserData().clear();
    MySwitchData().clear();
    common::kMusicPlayer().stop();
    m_marquee->stopMarquee();
    logoutAnim(true);
}

void LobbyController::loadGameList() {
    auto& holder = find("view_gameList");
    holder.removeAllChildren();
    auto& tab = holder.add<GameTab>();
    tab.setAlign(core::kAlignCenter);
    m_gameTab = tab;
}

// The hall tells a refusal with the server's own words; a login that no readable answer came back for is told here,
// where the player waits for it.
void LobbyController::tellTheFailedLogin(const WebAnswer& answer) {
    if (answer.arrived())
        return;
    if (!answer.isSuccess) {
        effects::AlarmTip::play(answer.failure);
    } else if (const std::string* unreadable = core::GameString::get("netWorkJsonError")) {
        effects::AlarmTip::play(*unreadable);
    }
}

void LobbyController::onLoginPHPResponse(const WebAnswer& answer) {
    m_loginWait = {};
    if (!answer.ok()) {
        tellTheFailedLogin(answer);
        logoutAnim(true);
        return;
    }
    const base::Json& user = answer.data()["aUser"];
    loadGameList();
    if (answer.data()["isCreate"].asInt() == 1) {
        gameSetting().setBeginnerStep({.stage = BeginnerStep::Stage::First});
        nativeEvent().vantrelAd(AdEvent::Register, std::to_string(MyUserData().getId()));
    }
    MyUserData().setIsShowOldAct(user["haveActivity"].asInt() == 1);
    MyUserData().setActIconUrl(user["actIconUrl"].asText());
    if (!MyUserData().getActIconUrl().empty())
        showOldActIcon(MyUserData().getActIconUrl());
    updateUserInfo();
    // After the list, so that the games are already sorted into its tabs.
    MyGameVerManager().loadGameOnDisk();
    hallInAnim();
    common::kMusicPlayer().play(common::Music::AudioHallBack, true);
    MyPay().logincb();
    askForLoginCounts(user);
    handleStartEvent();
    MyUserData().setMakhosOfflineFlag(OfflinePlay::None);
}

// The dots of the bars light up as these answers come in.
void LobbyController::askForLoginCounts(const base::Json& user) {
    // Every login start empties the channels, so each account loads them once.
    if (!MyPayMode().getInit())
        httpModule().execute(WebCommand::GET_PAY_MODE, {}, Earlier::Keep);
    // An answer without the count says nothing about the messages, so the dot stays as it is.
    if (user.has("haveMessage"))
        MyUserData().setHasUnckeckMsg(user["haveMessage"].asInt() > 0);
    httpModule().execute(WebCommand::FRIEND_UNREAD);
    httpModule().execute(WebCommand::HAS_TASK_AWARD, {{"mid", MyUserData().getId()}});
}

void LobbyController::onGetFriendUnread(const base::Json& data) {
    if (!data.isObject())
        return;
    MyUserData().setUnreadApply(data["applyNum"].asInt());
    MyUserData().setUnreadGigt(data["giftNum"].asInt());
}

void LobbyController::slideOffRight(core::DrawingBase& node) {
    node.addPropTranslate(
        kSlideSlot, {.duration = 600ms, .to = {screenWidth(*this) - node.getAbsolutePos().x, 0}, .ease = Ease::SinOut});
    node.addPropTransparency(kFadeSlot, {.duration = 600ms, .from = 1, .to = 0.6});
}

// The login face turns into a loading panel.
void LobbyController::loginAnim() {
    find("scene_bg").setVisible(false);
    find("scene_bg_clear").setVisible(true);
    find("view_ui").setVisible(false);
    find("view_login").setVisible(true);
    find("img_logo").setVisible(true);
    slideOffRight(find("view_btn"));
    auto& loading = find("view_loading");
    const auto& panel = find("img_login_bg");
    const float middle = (panel.getSize().height - loading.getSize().height) / 2 - loading.getPos().y;
    loading.addPropTranslate(kSlideSlot, {.duration = 600ms, .to = {0, middle}, .ease = Ease::SinOut})
        .setEvent({*this, [this] { loginLoadingAnim(); }});
}

void LobbyController::loginLoadingAnim() {
    // The beginner's guide has a tip of its own, so the login's is looked for where it stands.
    auto& tip = find("view_loading").find<ui::Text>("text_tip");
    tip.setText(STR_LOAING);
    tip.setVisible(true);
    m_dots = every(200ms, [&tip, dots = 0]() mutable {
        dots = (dots + 1) % 4;
        tip.setText(std::string(STR_LOAING) + std::string(static_cast<std::size_t>(dots), '.'));
    });
    auto& strip = find("img_loading");
    m_shine = every(120ms, [&strip, head = 0]() mutable {
        head = head % 17 + 1;
        for (int lit = head - 4; lit <= head; ++lit) {
            if (lit >= 1 && lit <= kShinePoints)
                strip.find("img_p" + std::to_string(lit)).setVisible(lit != head - 4);
        }
    });
    m_loginWait = after(kLoginWait, [this] {
        m_dots = {};
        if (MyUserData().getUserType() == UserType::Visitor)
            platformManager().loginBtnClickAdapter(UserType::Visitor);
    });
}

void LobbyController::logoutAnim(bool animate) {
    find("scene_bg").setVisible(false);
    find("scene_bg_clear").setVisible(true);
    find("view_login").setVisible(true);
    find("view_ui").setVisible(false);
    find("img_logo").setVisible(true);
    m_dots = {};
    m_shine = {};
    m_loginWait = {};
    for (const char* name : {"img_avatar", "img_login_bg", "view_btn", "view_loading", "img_loading"})
        find(name).stopAllActions();
    find("view_loading").find("text_tip").setVisible(false);
    for (int point = 1; point <= kShinePoints; ++point)
        find("img_p" + std::to_string(point)).setVisible(false);
    if (!animate)
        return;
    auto& figure = find("img_avatar");
    figure.addPropTranslate(
        kSlideSlot,
        {.duration = 500ms, .from = {-(figure.getSize().width / 2 + figure.getPos().x), 0}, .ease = Ease::SinOut});
    auto& panel = find("img_login_bg");
    panel.addPropTranslate(kSlideSlot, {.duration = 600ms,
                                        .delay = 100ms,
                                        .from = {screenWidth(*this) - panel.getAbsolutePos().x, 0},
                                        .ease = Ease::SinOut});
    panel.addPropTransparency(kFadeSlot, {.duration = 600ms, .delay = 100ms, .from = 0.6, .to = 1});
}

// The login face leaves and the hall comes in.
void LobbyController::hallInAnim() {
    find("view_ui").setVisible(true);
    find("scene_bg").setVisible(true);
    find("scene_bg_clear").setVisible(false);
    m_shine = {};
    m_dots = {};
    find("view_loading").find("text_tip").setVisible(false);
    auto& figure = find("img_avatar");
    const float away = (screenWidth(*this) - figure.getSize().width) / 2 + figure.getSize().width;
    figure.addPropTranslate(kSlideSlot, {.duration = 1000ms, .to = {-away, 0}, .ease = Ease::SinOut});
    figure.addPropTransparency(kFadeSlot, {.duration = 1000ms, .from = 1, .to = 0});
    find("img_logo").setVisible(false);
    slideOffRight(find("img_login_bg"));
    m_loginWait = after(1000ms, [this] { find("view_login").setVisible(false); });
    enterHallAnim();
}

} // namespace screens
