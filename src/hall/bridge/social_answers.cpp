/*
 * Handles the phone's answers about friends, invitations, sharing and the push token, each in a
 * free function that addSocialAnswers() ties to its key. Answers without data are dropped. The
 * handlers turn an answer into requests to the web server, changes to the player's list of
 * invitable friends, or tips on the screen. Since a key with a handler no longer reaches the
 * listeners of core::Event::Call, the friend list and the recall success are dispatched to them
 * from here.
 */
#include "base/strings.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "phone/native_protocol.h"
#include "strings/phone.h"

#include <algorithm>
#include <cctype>

// What the hall does with the phone's answers of Facebook, sharing and push.
namespace hall {

using base::Json;
using core::Event::Call;

namespace {

// May be null, so the handlers check it before they touch the player's data.
UserData* userData() {
    return core::ServiceList::find<UserData>();
}

/// Every run of digits in the text, in order.
std::vector<std::string> digitRuns(std::string_view text) {
    std::vector<std::string> runs;
    // For "12,a345" the first pass takes "12" and moves to 2, the second skips ",a" and takes
    // "345". Without further digits both iterators reach the end and the loop stops.
    for (std::size_t at = 0; at < text.size();) {
        // The cast matters: std::isdigit is undefined for a negative char.
        const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        const auto begin = std::find_if(text.begin() + at, text.end(), isDigit);
        const auto end = std::find_if_not(begin, text.end(), isDigit);
        if (begin != end)
            runs.emplace_back(begin, end);
        at = static_cast<std::size_t>(end - text.begin());
    }
    return runs;
}

void onSendInvites(const Call& answer) {
    if (!answer.data || !(*answer.data)["toIds"].exists())
        return;
    Json ids = Json::array();
    for (const std::string& id : digitRuns((*answer.data)["toIds"].asText()))
        ids.push(id);
    // The award is asked for before the friend list is looked at, so it does not depend on a
    // loaded list.
    httpModule().execute(WebCommand::GET_FB_INVITE_AWARD, {{"arrFriends", ids}}, Earlier::Keep);
    UserData* user = userData();
    if (!user || !user->getInviteFriend())
        return;
    std::vector<InvitableFriend> friends = *user->getInviteFriend();
    for (const std::string& id : base::split((*answer.data)["to"].asText(), ",")) {
        // Marks from earlier invitations stay; an id only adds to them.
        for (InvitableFriend& one : friends)
            one.invited = one.invited || one.id == id;
    }
    user->setInviteFriend(friends);
    // Sends the marked list out under the friend-list key, so listeners get it as they would a
    // fresh one.
    core::dispatch(Call{std::string(phone::kGetFbFriend), friendsJson(friends), ""});
}

void onSendRecalls(const Call& answer) {
    // Only a recall that was sent is a success.
    if (answer.data)
        core::dispatch(Call{"sendFBRecallSuccess", Json::object(), ""});
}

void onGetFbApp(const Call& answer) {
    if (!answer.data || !(*answer.data)["length"].exists())
        return;
    // dataArrStr is JSON text inside the JSON answer and needs a parse of its own. The field
    // length is only checked for being there.
    const Json requests = Json::parse((*answer.data)["dataArrStr"].asText());
    // Only the first request is rewarded.
    if (requests.isArray() && !requests.empty() && requests[0]["data"].exists() && userData())
        httpModule().execute(WebCommand::GET_FB_INVITE_SUC_AWARD, {{"fid", requests[0]["data"]}}, Earlier::Keep);
}

void onGetFbFriend(const Call& answer) {
    if (!answer.data)
        return;
    // A missing status counts as 0. An answer with another status, or one that is no array, leaves
    // the kept list alone but is still dispatched below.
    if ((*answer.data)["status"].asInt(0) == 0 && answer.data->isArray() && userData()) {
        std::vector<InvitableFriend> friends;
        for (const Json& one : answer.data->items()) {
            friends.push_back({one["id"].asText(), one["first_name"].asText(), one["name"].asText(),
                               one["picture"]["data"]["url"].asText()});
        }
        userData()->setInviteFriend(friends);
    }
    core::dispatch(Call{std::string(phone::kGetFbFriend), answer.data, answer.text});
}

void onShare(const Call& answer) {
    if (!answer.data)
        return;
    // Results other than these three do nothing. A success with from "activity" sends two reports,
    // the general one and the activity's own.
    const std::string result = (*answer.data)["shareData"].asText();
    if (result == "-1") {
        effects::AlarmTip::play(STR_SHARE_FAILED);
    } else if (result == "0") {
        effects::AlarmTip::play(STR_SHARE_CANCEL);
    } else if (result == "1") {
        httpModule().execute(WebCommand::FRONTSTATISTICS, {{"reportData", Json::array({{{"id", "shareSucc"}}})}},
                             Earlier::Keep);
        effects::AlarmTip::play(STR_SHARE_SUCCESS);
        if ((*answer.data)["from"].asText() == "activity")
            httpModule().execute(WebCommand::SEND_ACTIVITY_SHARE_STATISTIC, Json::object());
    }
}

void onPostClientId(const Call& answer) {
    if (!answer.data || !(*answer.data)["clientId"].exists() || !userData())
        return;
    const std::string token = (*answer.data)["clientId"].asText();
    GameSetting& setting = gameSetting();
    // A token equal to the saved one is not posted again; a new one is saved before it is posted.
    if (token == setting.getGcmToken())
        return;
    setting.setGcmToken(token);
    setting.save();
    httpModule().execute(WebCommand::POST_CLIENTID, {{"mid", userData()->getId()}, {"token", token}}, Earlier::Keep);
}

} // namespace

void NativeEvent::addSocialAnswers() {
    const std::pair<std::string_view, void (*)(const Call&)> handlers[] = {
        {"sendInvites", onSendInvites},       {"sendRecalls", onSendRecalls}, {"getFbAppInfo", onGetFbApp},
        {phone::kGetFbFriend, onGetFbFriend}, {"shareResult", onShare},       {"postClientId", onPostClientId},
    };
    for (const auto& [key, handler] : handlers)
        setAnswerHandler(key, {*this, handler});
}

} // namespace hall
