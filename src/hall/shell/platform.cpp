/*
 * Prepares the hall's stored data, sends the web login and passes charge requests on as events.
 * The login paths meet in requestLoginPhp(), which lays the caller's fields over the device's
 * identity. For a Facebook user MainPlatform first asks the phone, and the web login follows when
 * loginCallbackAdapter() is called with the answer; other users go straight to the web login.
 */
#include "hall/shell/platform.h"

#include "base/digest.h"
#include "base/log.h"
#include "common/sound_players.h"
#include "core/engine_io.h"
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/hall_config.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/messages.h"
#include "hall/shell/state_change.h"

namespace hall {

using base::Json;
using common::UserType;

namespace {

Json deviceIdentity() {
    const PhpManager& device = phpManager();
    // Only a Facebook user sends the stored session key; for others the field is there but empty.
    const bool isFacebook = MyUserData().getUserType() == UserType::Facebook;
    return {
        {"mac", device.getMac()},
        {"sig_sitemid", signedSiteMemberId(device.getDevice_id())},
        {"machineType", device.getModelName()},
        {"net", device.getNet()},
        {"simOperatorName", device.getNet()}, // the server expects the network type here too
        {"apkVer", device.getVersionName()},
        {"pixel", device.getRat()},
        {"imei", device.getDevice_id()},
        {"sesskey", isFacebook ? gameSetting().getSesskey() : std::string()},
    };
}

} // namespace

std::string signedSiteMemberId(std::string_view id) {
    return base::base64::encode(std::string(id).append(kSiteMemberSuffix));
}

void BasePlatform::startSceneInit() {
    gameConfig().load();
    hallConfig().load();
    gameSetting().load();
    // The volumes are read from gameSetting(), so it must be loaded by now. The change to the
    // lobby comes last, when all three stores are loaded.
    common::kMusicPlayer().setVolume(static_cast<float>(gameSetting().getMusicVolume()));
    common::kEffectPlayer().setVolume(static_cast<float>(gameSetting().getSoundVolume()));
    StateChange::changeState(States::Lobby);
}

void BasePlatform::requestLoginPhp(const Json& mergeParams) {
    Json params = deviceIdentity().merge(mergeParams);
    // Set after the merge, so a known location replaces any latitude and longitude in
    // `mergeParams`. When the phone's text yields no JSON value, neither field is added here.
    if (const Json location = Json::parse(nativeEvent().getLocation()); location.exists())
        params.set("latitude", location["latitude"]).set("longitude", location["longitude"]);
    httpModule().execute(WebCommand::LOGIN_PHP, params, Earlier::Keep);
}

void BasePlatform::requestPhoneLogin() {
    const engine::Secrets& secrets = core::engineIo().secrets;
    const std::string phoneno = secrets.get(kRememberedPhoneNo);
    const std::string pwd = secrets.get(kRememberedPassword);

    // The last login form wins, then the remembered number and password, which count only as a
    // pair. With neither, the login carries just the device's identity.
    if (const auto& form = gameConfig().getLastLoginData())
        requestLoginPhp(
            {{"phoneno", form->phoneno}, {"pwd", form->pwd}, {"verifycode", form->verifycode}, {"act", form->act}});
    else if (!phoneno.empty() && !pwd.empty())
        requestLoginPhp({{"phoneno", phoneno}, {"pwd", pwd}});
    else
        requestLoginPhp();
}

void BasePlatform::autoLoginAdapter() {
    MyUserData().setUserType(UserType::Visitor);
    nativeEvent().login();
}

void BasePlatform::loginCallbackAdapter(UserType /*loginType*/, const Json& data) {
    requestLoginPhp(data);
}

void BasePlatform::requestChargeList(bool isLogin) {
    core::dispatch(UnitePay::RequestChargeConfig{isLogin});
    core::dispatch(UnitePay::RequestChargeList{isLogin});
}

void BasePlatform::selectPayWay(const Json& goodsInfo, bool isLuoMaFirst, const Json& sceneChargeData) {
    // The event's fields stand in another order than the parameters: `sceneChargeData` comes
    // before `isLuoMaFirst`.
    core::dispatch(UnitePay::SelectPayWay{goodsInfo, sceneChargeData, isLuoMaFirst});
}

void MainPlatform::autoLoginAdapter() {
    if (MyUserData().getUserType() == UserType::Facebook)
        nativeEvent().login();
    else
        requestLoginPhp();
}

void MainPlatform::loginCallbackAdapter(UserType loginType, const Json& data) {
    // Other types end here; autoLoginAdapter() is where their web login is sent.
    if (loginType != UserType::Facebook)
        return;
    requestLoginPhp(data);
    nativeEvent().getFbFriend();
    core::dispatch(message::FaceBooklogin{});
}

void MainPlatform::loginBtnClickAdapter(UserType userType) {
    GameSocketMgr().closeSocketSync();
    // The type must be set before autoLoginAdapter(), which chooses its path by it, and
    // deviceIdentity() reads it too.
    MyUserData().setUserType(userType);
    autoLoginAdapter();
}

// Every store's build uses the same adapter so far.
PlatformManager::PlatformManager(PlatformConfig platType) : m_platformRef(std::make_unique<MainPlatform>()) {
    base::log::debug("platform {} uses {}", static_cast<int>(platType), m_platformRef->getName());
}

} // namespace hall
