/*
 * Turns the hall's requests for device features into keyed calls on the phone layer, mostly with
 * JSON text as the parameter. callNativeEvent sends and returns nothing, while callForText and
 * callForInt read a result from the stores straight after the call. Methods tied to certain
 * platforms test for them first, and elsewhere do nothing or return a fixed value. The others rely
 * on callNativeEvent, which does nothing on the desktop.
 */
#include "base/url.h"
#include "core/engine_io.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "phone/native_protocol.h"

namespace hall {

using namespace phone;
using base::Json;
using engine::Platform;

namespace {

bool isOn(Platform platform) {
    return core::runtime().engine().platform() == platform;
}

// Shared by login and logout, so both describe the user type in the same form.
std::string loginTypeParameter() {
    return Json{{"loginType", MyUserData().getUserType()}}.dump();
}

} // namespace

std::optional<std::string> NativeEvent::GetInitValue() {
    return callForText(kGetInitValue);
}

std::string NativeEvent::getLocation() {
    // A missing result becomes empty text, so callers cannot tell it from a platform that was
    // never asked.
    return isOn(Platform::Android) ? callForText("getLocation").value_or("") : "";
}

int NativeEvent::GetNetAvaliable() {
    // The desktop has no native layer to ask, and so counts as connected.
    return isOn(Platform::Desktop) ? 1 : callForInt("GetNetAvaliable");
}

void NativeEvent::CloseStartScreen() {
    callNativeEvent("CloseStartScreen");
}

void NativeEvent::Exit() {
    callNativeEvent("Exit");
}

void NativeEvent::ReportLuaError(std::string_view faultInfo) {
    callNativeEvent("ReportLuaError", Json{{"faultInfo", faultInfo}}.dump());
}

bool NativeEvent::isFileExist(std::string_view path, std::string_view folder) {
    // With no phone to ask, the desktop looks for itself: a file it only claimed to have would show as no picture.
    if (isOn(Platform::Desktop))
        return engine::hasPicture(core::engineIo().paths, std::string(folder) + std::string(path));
    return callForInt("isFileExist", Json{{"path", path}, {"folder", folder}}.dump()) == 1;
}

void NativeEvent::deleteFile(std::string_view type, std::string_view file) {
    // iOS checks its archives as Android does, and so must be able to throw a bad one away.
    callNativeEvent("deleteFile", Json{{"type", type}, {"file", file.empty() ? Json() : Json(file)}}.dump());
}

int NativeEvent::getNetworkType() {
    return isOn(Platform::Android) ? callForInt("getNetworkType") : 0;
}

std::string NativeEvent::getPermission(std::string_view permission) {
    // Off Android nothing is asked and the caller hears "success", so its flow goes on. On Android
    // a missing result gives empty text, which is not "success".
    if (!isOn(Platform::Android))
        return "success";
    return callForText("getPermission", Json{{"permission", permission}}.dump()).value_or("");
}

std::string NativeEvent::getFileMD5(std::string_view file) {
    return callForText("getFileMD5", Json{{"type", "updateZip"}, {"file", file}}.dump()).value_or("");
}

std::string NativeEvent::getAllUpdateFile() {
    return isOn(Platform::Android) ? callForText("getAllUpdateFile").value_or("") : "";
}

int NativeEvent::backupScripts() {
    // Off Android nothing is backed up, yet the result is 1, unlike the 0 that getNetworkType
    // gives there.
    return isOn(Platform::Android) ? callForInt("backupScripts") : 1;
}

void NativeEvent::updateGameFinish(bool clean) {
    // The returned number is dropped; the call is made for its effect.
    if (isOn(Platform::Android))
        callForInt("updateGameFinish", Json{{"result", clean ? 1 : 0}}.dump());
}

void NativeEvent::downloadFile(const Json& parameter) {
    // The answer arrives under kDownloadFile, but the constructor's handler sends it on as
    // kDownloadUpdate, so listeners must wait for that key.
    callNativeEvent(kDownloadFile, parameter.dump());
}

void NativeEvent::unzip(const Json& parameter) {
    callNativeEvent(kUnzip, parameter.dump());
}

void NativeEvent::downloadImage(const Json& task) {
    callNativeEvent(kDownloadImage, task.dump());
}

void NativeEvent::openLink(std::string_view url) {
    // The test comes before the call, so an address that fails it never reaches the phone. The log
    // line leaves the address out.
    if (!base::isWebUrl(url)) {
        core::overridePrint("NativeEvent").info("a link that is not a web address is not opened");
        return;
    }
    callNativeEvent(kOpenLink, Json{{"url", url}}.dump());
}

void NativeEvent::login() {
    callNativeEvent(kLogin, loginTypeParameter());
}

void NativeEvent::logout() {
    // On iOS only Facebook users are logged out through the phone; on other platforms the user
    // type does not matter.
    if (!isOn(Platform::Ios) || MyUserData().getUserType() == common::UserType::Facebook)
        callNativeEvent(kLogout, loginTypeParameter());
}

void NativeEvent::getFbFriend() {
    // Empty text is not the same as no data: it overwrites the stored parameter, whereas a call
    // without data leaves an earlier one in place.
    callNativeEvent(kGetFbFriend, "");
}

void NativeEvent::getFbAppInfo() {
    callNativeEvent("getFbAppInfo", "");
}

void NativeEvent::getClientId() {
    callNativeEvent(kClientId, "{}");
}

void NativeEvent::checkUnfinishIAP() {
    // iOS gets an empty parameter and the others none. The optional is spelled out because a bare
    // literal and nullopt share no type for the conditional.
    callNativeEvent("checkUnfinishIAP", isOn(Platform::Ios) ? std::optional<std::string_view>("") : std::nullopt);
}

void NativeEvent::pay(const Json& table) {
    callNativeEvent(kPay, table.dump());
}

void NativeEvent::consumeProduct(std::string_view productId) {
    if (isOn(Platform::Android))
        callNativeEvent("consumeProduct", Json{{"productId", productId}}.dump());
}

void NativeEvent::IosPayResultCallback(std::string_view orderId) {
    // The order id goes as bare text, not wrapped in JSON.
    if (isOn(Platform::Ios))
        callNativeEvent("IosPayResultCallback", orderId);
}

std::string NativeEvent::getStartWay() {
    return callForText(kGetStartWay).value_or("");
}

void NativeEvent::vantrelAd(AdEvent type, std::string_view value) {
    callNativeEvent("vantrelAd", Json{{"type", type}, {"value", value}}.dump());
}

void NativeEvent::vantrelAdPurchase(std::string_view userId, std::string_view payMoney, std::string_view currencyCode) {
    // Shares its key with vantrelAd, so the type is what marks a purchase; the user id travels as
    // the value.
    const Json event{
        {"type", AdEvent::Purchase}, {"value", userId}, {"pay_money", payMoney}, {"currencyCode", currencyCode}};
    callNativeEvent("vantrelAd", event.dump());
}

void NativeEvent::loadAdData(std::int64_t userId, bool isShowAd) {
    callNativeEvent(kLoadAdData, Json{{"userId", userId}, {"isShowAd", isShowAd}}.dump());
}

} // namespace hall
