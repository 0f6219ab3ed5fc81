/*
 * Turns requests from the hall's screens for pages, ratings, adverts, sound and updates into
 * native calls, mostly with JSON text as the parameter. Nearly all end in callNativeEvent; the two
 * string compressors go through callForText because they need the result at once, and the iOS
 * rating goes through openLink. Player and server data are read afresh when a call is made, so
 * nothing is kept here between calls. addPageAnswers() claims the answers of the activity page,
 * its closing, the rating page and the sound preloading.
 */
#include "core/logging.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"

#include <algorithm>

// The hall's calls for web pages, the activity page, ratings, adverts and the app-update service.
namespace hall {

using namespace phone;
using base::Json;
using engine::Platform;

namespace {

constexpr int kThai = 1;
/// The App Store page that the rating button opens on iOS.
constexpr std::string_view kStorePage = "https://apps.apple.com/app/id";
/// The hall's own app, for a build whose game id is none of the editions'.
constexpr std::string_view kDefaultStoreAppId = "1452436751";

Platform platform() {
    return core::runtime().engine().platform();
}

/// What the activity page identifies the player by, signed with the activity service's key.
Json activityRecord() {
    // With localNet on, iOS gets testActivityUrl and no debug field, Android gets activityUrl and
    // debug 1, and the desktop gets activityUrl without debug.
    const bool ios = platform() == Platform::Ios;
    Json record{{"mid", MyUserData().getId()},
                {"version", phpManager().getVersionName()},
                {"sid", phpManager().gameId()},
                {"appId", settings().activityAppId},
                {"sitemid", phpManager().getDevice_id() + "_plinmoorvantrel"},
                {"userType", MyUserData().getUserType()},
                {"secret_key", settings().activitySecretKey},
                {"url", ios && settings().localNet ? settings().testActivityUrl : settings().activityUrl},
                {"language", kThai}};
    if (platform() == Platform::Android)
        record.set("debug", settings().localNet ? 1 : 0);
    return record;
}

/// Each edition is an app of its own in the store, found by the game id that the edition runs under.
std::string_view storeAppId() {
    // The editions hold the game id as text, so the number is converted before the search. No
    // match, or a match without an appStoreId, gives kDefaultStoreAppId. The result is a view, not
    // a copy; score() appends it to its own string at once.
    const std::string gameId = std::to_string(phpManager().gameId());
    const auto& editions = settings().editions;
    const auto found = std::ranges::find(editions, gameId, &EditionSetting::iosId);
    return found == editions.end() || found->appStoreId.empty() ? kDefaultStoreAppId : found->appStoreId;
}

} // namespace

void NativeEvent::addPageAnswers() {
    // A handler takes its key away from the listeners of core::Event::Call, so even the empty
    // handlers below have an effect: those answers end here.
    setAnswerHandler(kActivity, {*this, [](const core::Event::Call&) {
                                     core::overridePrint("NativeEvent").info("the activity page answered");
                                 }});
    // Closing the activity page counts as a press of the back key for the hall's windows.
    setAnswerHandler("ActivityClose", {*this, [](const core::Event::Call&) { windowManager().onKeyBack(); }});
    // The rating page and the sound preloading answer, and nobody waits for either.
    setAnswerHandler(kScore, {*this, [](const core::Event::Call&) {}});
    setAnswerHandler(kLoadSoundRes, {*this, [](const core::Event::Call&) {}});
}

void NativeEvent::openWeb(std::string_view url) {
    callNativeEvent(kOpenWeb, Json{{"url", url}, {"api", phpManager().getAPI()}}.dump());
}

void NativeEvent::closeWeb() {
    // Passing data, even an empty object, sets the key's parameter; a call without data would
    // leave the earlier one in place.
    callNativeEvent(kCloseWeb, "{}");
}

void NativeEvent::openRule(std::string_view url) {
    callNativeEvent(kOpenRule, Json{{"url", url}, {"api", phpManager().getAPI()}}.dump());
}

void NativeEvent::closeRule() {
    callNativeEvent(kCloseRule, "{}");
}

void NativeEvent::openActivity() {
    callNativeEvent(kActivity, activityRecord().dump());
}

void NativeEvent::score() {
    // iOS opens the edition's store page as a link, and kStorePage starts with https because
    // openLink hands on only web addresses. The other platforms send no address with the call.
    if (platform() == Platform::Ios)
        openLink(std::string(kStorePage).append(storeAppId()));
    else
        callNativeEvent(kScore, Json("").dump());
}

void NativeEvent::showAd(bool isFloat) {
    callNativeEvent(kShowAd, Json{{"isFloat", isFloat}}.dump());
}

void NativeEvent::UpdateByUmeng(int isActUpdata, int isDeltaUpdate, int isForceUpdate, int isCheckForProcess) {
    callNativeEvent(kUpdateByUmeng, Json{{"isActUpdata", isActUpdata},
                                         {"isDeltaUpdate", isDeltaUpdate},
                                         {"isForceUpdate", isForceUpdate},
                                         {"isCheckForProcess", isCheckForProcess}}
                                        .dump());
}

void NativeEvent::UpdateByLocal(std::string_view url, int force) {
    callNativeEvent(kUpdateByLocal, Json{{"url", url}, {"force", force}}.dump());
}

void NativeEvent::CheckPackByLocal(std::string_view url) {
    callNativeEvent(kCheckPackByLocal, Json{{"url", url}}.dump());
}

void NativeEvent::PreloadAllSound(const Json& musicsMap, const Json& effectsMap) {
    callNativeEvent(kLoadSoundRes, Json{{"bgMusic", musicsMap}, {"soundRes", effectsMap}}.dump());
}

std::optional<std::string> NativeEvent::compressString(std::string_view str) {
    // The text goes out bare, without a JSON object around it, and the caller must handle an
    // absent result.
    return callForText(kCompressString, str);
}

std::optional<std::string> NativeEvent::unCompressString(std::string_view str) {
    return callForText(kUnCompressString, str);
}

void NativeEvent::collectByUmeng(std::string_view param) {
    callNativeEvent(kCollectByUmeng, param);
}

void NativeEvent::startRecord() {
    // The empty text still counts as data, unlike leaving the argument out.
    callNativeEvent(kStartRecord, "");
}

void NativeEvent::stopRecord() {
    callNativeEvent(kStopRecord, "");
}

void NativeEvent::playBack() {
    callNativeEvent(kPlayBack, "");
}

void NativeEvent::stopPlayBack() {
    callNativeEvent(kStopPlayBack, "");
}

void NativeEvent::inviteSmsFriend(const Json& param) {
    callNativeEvent(kInviteSmsFriend, param.dump());
}

void NativeEvent::payConfig(const Json& param) {
    callNativeEvent(kPayConfig, param.dump());
}

void NativeEvent::startPay(const Json& param) {
    callNativeEvent(kStartPay, param.dump());
}

void NativeEvent::StartUnitePay(const Json& param) {
    callNativeEvent(kUnitePay, param.dump());
}

} // namespace hall
