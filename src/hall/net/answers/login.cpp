/*
 * Turns the login answer into a logged-in player. The answer is first judged for a ban or another
 * refusal; a good one fills the shared user data with the account, addresses, games and rewards,
 * then sends the requests for what the login answer does not hold. Last come the phone's services
 * and the socket, which need the player's id or the hall's addresses. The rewards stored here wait
 * for the answer about urgent notices, whose handler decides which popup opens first.
 */
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/socket_mgr.h"

#include <algorithm>

namespace hall {

using namespace answers;

namespace {

constexpr int kCodeBanned = -5;
constexpr int kActivityRewardTaken = 3;

void reportToAdverts(AdEvent event) {
    nativeEvent().vantrelAd(event, std::to_string(MyUserData().getId()));
}

void takeUser(const Json& data) {
    if (!data.has("aUser"))
        return;
    // The session key lies beside the user record, not in it, but initUserInfo() expects it
    // inside. It is set on a copy, so the answer itself stays unchanged for the steps that follow.
    MyUserData().initUserInfo(Json(data["aUser"]).set("sesskey", data["sesskey"]));
    // Read back from the user data, so this must come after initUserInfo().
    gameConfig().setLastUserType(MyUserData().getUserType()).save();
    if (data["aUser"]["recall"].toInt() == 1)
        reportToAdverts(AdEvent::Recall);
}

void takeHallAddresses(const Json& hallip) {
    // Without the member the known addresses stay. A list that is present replaces them, even when
    // it is empty.
    if (!hallip.exists())
        return;
    std::vector<HallAddress> addresses;
    for (const Json& entry : hallip.items())
        addresses.push_back(HallAddress::parse(entry.asText()));
    MyUserData().setAddrList(std::move(addresses));
}

void takeServicesAndGames(const Json& data) {
    // Both lists are built aside and stored whole, so a game the server no longer names disappears
    // and watchers never see a half-filled list.
    GameSites sites;
    for (const auto& [gameId, site] : data["gameList"].members())
        sites[gameId] = GameSite::read(site);
    std::vector<GamePackage> packages;
    for (const Json& package : data["gamesListConfig"].items())
        packages.push_back(GamePackage::read(package));

    MyUserData().setUrls({.updateicon = data["urls"]["updateicon"].asText()});
    MyUserData().setGameList(std::move(sites)).setLobbyGames(std::move(packages));
}

void askForTheRest() {
    using enum WebCommand;
    for (const WebCommand command : {GET_URGENT_NOTICE, GET_CASH_TASK_FRIEND})
        httpModule().execute(command, Json::object(), Earlier::Keep);
    for (const WebCommand command : {GET_PROP_CFG_LIST, GET_USER_ALL_PROPS, CHECK_SWITCH_FOR_ALL, GIFT_STORE_GET_LIST})
        httpModule().execute(command, Json::object());
    httpModule().execute(INVITE_CONFIG, {{"sid", phpManager().getGame()}});
}

/// Of the two rewards, a new player's is the one whose popup opens.
void takeRewards(const Json& data) {
    UserData& user = MyUserData();
    // Emptied first, so a reward left from an earlier login cannot open its popup again.
    user.setDailyReward({});
    if (data.has("signAward")) {
        const SignIn signIn = SignIn::read(data["signAward"]);
        // Only a sign-in still to be done may open a popup, but the record is kept below either
        // way for the screens that show it.
        if (!signIn.hasSigned)
            user.setDailyReward(signIn);
        user.setAttendenceReward(signIn);
    }
    // Comes after the sign-in on purpose: there is one place for the reward to open, and the later
    // write wins.
    if (data["registerAward"]["type"] == Json(1))
        user.setDailyReward(RegisterReward::read(data["registerAward"]));
}

bool hasSpectialAct(const Json& activityList) {
    return std::any_of(activityList.items().begin(), activityList.items().end(), [](const Json& activity) {
        // A missing reward status differs from 3 as well, so such an activity counts as not yet
        // taken.
        return activity["special"].toInt() == 1 && activity["rewardStatus"].toInt() != kActivityRewardTaken;
    });
}

/// The key lets the next start log in without asking Facebook again.
void rememberFacebookLogin(const Json& data) {
    gameSetting().setSesskey(data["sesskey"].asText()).save();
    if (data["isCreate"].toInt() == 1)
        nativeEvent().getFbAppInfo();
}

// The order matters. The user comes first because later steps read the id and the user type, and
// the addresses must be stored before the socket reconnects. The answer about urgent notices reads
// the daily reward and the activity mark, so it must not be handled before both are set here.
void logIn(const Json& data) {
    takeUser(data);
    takeHallAddresses(data["hallip"]);
    takeServicesAndGames(data);
    askForTheRest();
    takeRewards(data);
    // The activity counts only on what the server calls a first login; otherwise the mark is
    // written as false, which clears one from before.
    MyUserData().setHasSpectialAct(data["isFirst"].toInt() == 1 && hasSpectialAct(data["activityList"]));
    if (MyUserData().getUserType() == common::UserType::Facebook)
        rememberFacebookLogin(data);

    nativeEvent().loadAdData(MyUserData().getId(), true);
    GameSocketMgr().tryReconnect();
    nativeEvent().getClientId();
    reportToAdverts(AdEvent::Login);
}

void onLoginPhpResponse(const WebAnswer& answer) {
    // A ban gets a dialog that stays until it is closed, and it has to be tested first, since
    // acceptOrTell() would show the same text as a passing tip.
    if (answer.arrived() && answer.code() == kCodeBanned)
        showDialog(answer.codemsg());
    else if (acceptOrTell(answer))
        logIn(answer.data());
}

} // namespace

void CommonPhpProcesser::listenForLogin() {
    onAnswer(*this, WebCommand::LOGIN_PHP, onLoginPhpResponse);
}

} // namespace hall
