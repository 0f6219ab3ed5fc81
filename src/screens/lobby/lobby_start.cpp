// The ways into the hall from outside: the link that started the app, and the activity page's jumps.

#include "base/json.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/lobby.h"

namespace screens {

using namespace hall;
using namespace std::chrono_literals;
using base::Json;

namespace {

// A game whose room is picked by the player's money alone.
constexpr int kGameWithoutLevels = 1004;

// The start record carries inner objects as text: metadata is a string holding an object, and that
// object's extend is a string again, so each layer needs a parse of its own.
Json decoded(const Json& text) {
    return Json::parse(text.asText());
}

bool fromMessenger(const Json& startWay) {
    return startWay.asText() == "fbmessenger" || startWay.asText() == "1";
}

// An unknown game opens neither window; for a known one the invitation is shown after the private
// room window.
void openMessengerInvite(const Json& metadata) {
    const int gameId = metadata["gameId"].asInt();
    if (!app().getGame(gameId))
        return;
    windowManager().showWindow(WindowTag::PrivateRoomPopu);
    windowManager().showWindow(
        WindowTag::PrivateRoomFbInviteSucPopu,
        {.gameId = gameId, .nick = metadata["nick"].asText(), .showTid = metadata["showTid"].asInt()});
}

// A named room only while the player has more than it asks; any other time the money chooses.
void enterGameRoom(const Json& jump) {
    const int gameId = jump["gameId"].asInt();
    BaseGame* game = app().getGame(gameId);
    if (!game)
        return;
    const auto level = jump["level"].toInt();
    // What counts is whether a level was given, not its value: level 0 is looked up like any
    // other.
    if (level && gameId != kGameWithoutLevels) {
        const auto room = game->getRoomFromLevel(*level);
        // The comparison is strict: with a minchip of 5000, a player holding 5000 falls through to
        // the plain enterRoom below, and one holding 5001 gets the named room.
        if (room && room->minchip < MyUserData().getMoney()) {
            game->enterRoom(States::Lobby, room);
            return;
        }
    }
    game->enterRoom();
}

} // namespace

void LobbyController::handleStartEvent() {
    auto& user = MyUserData();
    if (user.getPostStartWay())
        return;
    // Marked before the record is read, so a record that leads nowhere is used up as well. The
    // mark lies in the user data, not in this controller, so it does not depend on which lobby
    // object asks.
    user.setPostStartWay(true);
    const Json record = Json::parse(nativeEvent().getStartWay());
    if (fromMessenger(record["startWay"])) {
        app().postFrontStaticstics("startFromMessenger");
        openMessengerInvite(decoded(record["metadata"]));
    } else if (record["startWay"].asText() == "notification") {
        onNotification(decoded(record["metadata"]));
    }
}

void LobbyController::onNotification(const Json& metadata) {
    // Sent before the jump is looked at, so a notification without a usable extend still reports
    // its rule. A missing id or 0 sends nothing.
    if (const auto rule = metadata["ruleid"].toInt(); rule && *rule != 0)
        httpModule().execute(WebCommand::POST_GCM_BACK_USER_ID, {{"ruleid", *rule}}, Earlier::Keep);
    const Json jump = decoded(metadata["extend"]);
    if (!jump.isObject())
        return;
    const std::string to = jump["jump"].asText();
    if (to == "gameRoom") {
        // The hall's entrance and its game list come first; the game's rooms are asked for meanwhile.
        if (const int gameId = jump["gameId"].asInt(); app().getGame(gameId))
            app().checkAndDownloadRoomList(gameId, 1);
        // The lambda holds its own copy of jump, since the caller's is gone when the timer fires.
        // enterGameRoom looks the game up again then, and an unknown id ends there.
        m_startJump = after(1500ms, [jump] { enterGameRoom(jump); });
    } else if (to == "activityRoom") {
        nativeEvent().openActivity();
    } else if (to == "friendRoom") {
        windowManager().showWindow(WindowTag::PrivateRoomPopu);
    } else if (to == "friendSend") {
        windowManager().showWindow(WindowTag::FriendPopu, {.to = FriendPage::Gifts});
    } else if (jump.has("rewardKey")) {
        // Reached only when jump names none of the four targets above: a record with both
        // friendRoom and a rewardKey opens the window and asks for no reward.
        httpModule().execute(WebCommand::GET_NOTIFICATION_REWARD, {{"rewardKey", jump["rewardKey"]}});
    }
}

void LobbyController::onActivityToFunction(const Json& data) {
    const std::string target = data["target"].asText();
    const Json& desc = data["desc"];
    if (target == phone::jump::kMessage) {
        windowManager().showWindow(WindowTag::NoticePopu);
    } else if (target == phone::jump::kGame || target == phone::jump::kRoom) {
        // Without a gameid nothing happens at all, while an id that has no game gets the
        // closed-game tip below.
        if (!desc.has("gameid"))
            return;
        BaseGame* game = app().getGame(desc["gameid"].asInt());
        if (!game)
            effects::AlarmTip::play(STR_GAME_CLOSED);
        else if (target == phone::jump::kGame)
            game->enterRoom();
        else
            game->enterLobby();
    } else if (target == phone::jump::kInvite) {
        windowManager().showWindow(WindowTag::FbInvitePopu);
    } else if (target == phone::jump::kTask) {
        windowManager().showWindow(WindowTag::TaskPopu);
    } else if (target == phone::jump::kShare) {
        if (desc["type"].asText() != "facebook")
            return;
        // Only the five fields listed below are taken over from desc, as text, next to a fixed
        // from.
        Json share{{"from", "activity"}};
        for (const char* field : {"name", "caption", "link", "picture", "message"})
            share.set(field, desc[field].asText());
        nativeEvent().share(share);
    } else if (target == phone::jump::kShop) {
        windowManager().showWindow(WindowTag::ShopPopu,
                                   {.to = desc["props"].asText() == "props" ? ShopPage::Props : ShopPage::Chips,
                                    .pmode = desc["pmode"].toInt()});
    }
}

} // namespace screens
