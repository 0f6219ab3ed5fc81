/*
 * Sends the hall's picture, sharing and unpacking requests to the phone, and acts on the answers
 * that come back later. A request packs its parameters as JSON text and leaves through
 * callNativeEvent, which returns nothing. The outcome arrives through onNativeCallDone, which
 * finds the handler that addMediaAnswers stored under the same key. An answer without data stands
 * for a failed call, so the handlers test for it before they read any field.
 */
#include "base/digest.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "phone/native_protocol.h"
#include "strings/phone.h"

#include <fmt/core.h>

// The hall's calls for sharing, Messenger, photos and uploads, and what it does with the uploads' answers.
namespace hall {

using namespace phone;
using base::Json;
using core::Event::Call;
using engine::Platform;

namespace {

/// The upload service's own game id, which is not the edition's.
constexpr int kUploadSid = 102;

bool isOn(Platform platform) {
    return core::runtime().engine().platform() == platform;
}

/// The signed record that the upload service takes a picture with.
Json uploadRecord(std::string_view url, std::string_view name, int doType) {
    const std::int64_t mid = MyUserData().getId();
    // The clock is read once, because the signature covers the time and the record sends that same
    // value beside it. A second reading could differ and leave the two out of step.
    const auto time = core::runtime().engine().clock().now();
    const std::string sig = base::md5(fmt::format("{}|{}|{}{}", mid, kUploadSid, time, settings().uploadSuffix));
    Json api = phpManager().getAPI();
    api.set("do", doType).set("sid", kUploadSid).set("time", time).set("sig", sig).set("upload", name);
    // The sid, time, sig and upload name stand twice, at the top level and inside api; a change to
    // one must reach the other.
    return {{"url", url}, {"sid", kUploadSid}, {"mid", mid}, {"time", time},
            {"sig", sig}, {"upload", name},    {"api", api}, {"type", 0}};
}

void updateIcon(std::string_view iconname, int sid) {
    httpModule().execute(WebCommand::UPDATE_USER_ICON, {{"iconname", iconname}, {"sid", sid}});
}

void onUploadImage(const Call& answer) {
    if (!answer.data) {
        effects::AlarmTip::play(STR_SVAE_HEARD_ERROR);
        return;
    }
    const Json& reply = *answer.data;
    // The icon name alone decides whether the web command goes out, and the code alone decides
    // which tip plays.
    if (!reply["iconname"].asText().empty())
        updateIcon(reply["iconname"].asText(), kUploadSid);
    effects::AlarmTip::play(reply["code"].asInt() == 1 ? STR_UPLOAD_SUCC : STR_UPLOAD_HEADER_ERROR);
}

void onUploadHeadImage(const Call& answer) {
    if (!answer.data) {
        effects::AlarmTip::play(STR_SVAE_HEARD_ERROR);
        return;
    }
    const Json& reply = *answer.data;
    // The upload's own reply is text nested inside the phone's answer, so it needs a second parse.
    const Json result = Json::parse(reply["result"].asText());
    if (result["iconname"].exists()) {
        const std::string own = reply["iconname"].asText();
        // The name in the outer answer wins over the one in the nested reply. The sid here is the
        // hall's game id, not the upload service's id that onUploadImage sends.
        updateIcon(own.empty() ? result["iconname"].asText() : own, phpManager().gameId());
    }
    // Two layers must agree: the phone reports isSucc as the text "true", and the nested reply
    // carries code 1.
    const bool stored = reply["isSucc"].asText() == "true" && result["code"].asInt() == 1;
    effects::AlarmTip::play(stored ? STR_UPLOAD_SUCC : STR_UPLOAD_HEADER_ERROR);
}

void onUnzipGame(const Call& answer) {
    // A failed answer carries no status, and so reads as a failed unpacking.
    const int status = answer.data ? (*answer.data)["status"].asInt(0) : 0;
    effects::AlarmTip::play(status == 1 ? "解压成功" : "解压失败");
}

void onRenameImage(const Call& answer) {
    // A failed renaming ends silently, with no tip; the head picture's address stays as it was.
    if (!answer.data || (*answer.data)["status"].asInt(0) != 1)
        return;
    // The user data is looked up and tested, since the answer may come while no such service is
    // registered. An id of 0 or below is left alone too.
    auto* user = core::ServiceList::find<UserData>();
    if (user && user->getId() > 0)
        user->setHeadUrl((*answer.data)["url"].asText());
}

} // namespace

// Runs from the constructor, so these handlers are in place before a request can be made. Setting
// a key again replaces its handler.
void NativeEvent::addMediaAnswers() {
    setAnswerHandler(kUploadImage, {*this, onUploadImage});
    setAnswerHandler(kUploadHeadImage, {*this, onUploadHeadImage});
    setAnswerHandler(kUnzipGame, {*this, onUnzipGame});
    setAnswerHandler(kRenameImage, {*this, onRenameImage});
}

void NativeEvent::unzipGame(std::string_view file) {
    callNativeEvent(kUnzipGame, Json{{"file", file}}.dump());
}

void NativeEvent::renameImage(std::string_view oldName, std::string_view newName, std::string_view url) {
    callNativeEvent(kRenameImage, Json{{"oldName", oldName}, {"newName", newName}, {"url", url}}.dump());
}

void NativeEvent::inviteFbFriend(const Json& param) {
    callNativeEvent(kInviteFbFriend, param.dump());
}

void NativeEvent::share(const Json& param) {
    callNativeEvent(kShare, param.dump());
}

void NativeEvent::shareToMessenger(std::string_view nick, int gameId, int showTid) {
    // On other platforms the request is dropped without a word to the caller.
    if (isOn(Platform::Android))
        callNativeEvent(kShareToMessenger, Json{{"nick", nick}, {"gameId", gameId}, {"showTid", showTid}}.dump());
}

int NativeEvent::isMessengerExist() {
    // Off Android the answer is 0 and the phone is not asked.
    return isOn(Platform::Android) ? callForInt("isMessengerExist") : 0;
}

void NativeEvent::takePhoto(const PhotoRequest& request) {
    callNativeEvent(kTakePhoto, photoParameter(request));
}

void NativeEvent::pickPhoto(const PhotoRequest& request) {
    callNativeEvent(kPickPhoto, photoParameter(request));
}

std::string NativeEvent::photoParameter(const PhotoRequest& request) {
    // Only iOS is given the folder, paths and tag; elsewhere the name is the whole parameter.
    if (!isOn(Platform::Ios))
        return Json{{"name", request.name}}.dump();
    return Json{{"name", request.name},
                {"folder", request.folder},
                {"basePath", request.basePath},
                {"imgName", request.imgName},
                {"tag", request.tag}}
        .dump();
}

void NativeEvent::uploadImage(std::string_view url, std::string_view name, int doType) {
    Json record = uploadRecord(url, name, doType);
    // The same name already stands in the record as "upload"; the phone's call gets it under this
    // key as well.
    record.set("uploadImageName", name);
    callNativeEvent(kUploadImage, record.dump());
}

void NativeEvent::uploadHeadImage(std::string_view url, std::string_view imageName, int doType,
                                  std::string_view basePath, std::string_view folder) {
    Json record = uploadRecord(url, imageName, doType);
    // Base path, folder and image name travel beside the signed fields, and fileKey is "upload"
    // here but "pfile" for feedback pictures on iOS.
    record.set("imgName", imageName).set("basePath", basePath).set("folder", folder).set("fileKey", "upload");
    callNativeEvent(kUploadHeadImage, record.dump());
}

void NativeEvent::uploadFeedbackImage(std::string_view url, std::string_view imageName, const Json& api,
                                      std::string_view basePath, std::string_view folder) {
    // The caller supplies api here, and uploadRecord is not used. iOS gets api as text inside the
    // JSON, while the other platforms get it as a nested object, together with type 1 and a
    // different key for the image name.
    if (isOn(Platform::Ios)) {
        callNativeEvent(kUploadFeedbackImage, Json{{"url", url},
                                                   {"imgName", imageName},
                                                   {"api", api.dump()},
                                                   {"basePath", basePath},
                                                   {"folder", folder},
                                                   {"fileKey", "pfile"}}
                                                  .dump());
        return;
    }
    callNativeEvent(kUploadFeedbackImage,
                    Json{{"url", url}, {"uploadImageName", imageName}, {"api", api}, {"type", 1}}.dump());
}

} // namespace hall
