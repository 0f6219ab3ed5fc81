#include "core/runtime.h"
#include "engine/engine.h"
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

std::string loginTypeParameter() {
    return Json{{"loginType", MyUserData().getUserType()}}.dump();
}

} // namespace

std::optional<std::string> NativeEvent::GetInitValue() {
    return callForText(kGetInitValue);
}

std::string NativeEvent::getLocation() {
    return isOn(Platform::Android) ? callForText("getLocation").value_or("") : "";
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
    return isOn(Platform::Desktop) || callForInt("isFileExist", Json{{"path", path}, {"folder", folder}}.dump()) == 1;
}

void NativeEvent::deleteFile(std::string_view type, std::string_view file) {
    if (isOn(Platform::Android))
        callNativeEvent("deleteFile", Json{{"type", type}, {"file", file.empty() ? Json() : Json(file)}}.dump());
}

void NativeEvent::login() {
    callNativeEvent(kLogin, loginTypeParameter());
}

void NativeEvent::logout() {
    if (!isOn(Platform::Ios) || MyUserData().getUserType() == common::UserType::Facebook)
        callNativeEvent(kLogout, loginTypeParameter());
}

void NativeEvent::getFbFriend() {
    callNativeEvent(kGetFbFriend, "");
}

void NativeEvent::getFbAppInfo() {
    callNativeEvent("getFbAppInfo", "");
}

void NativeEvent::getClientId() {
    callNativeEvent(kClientId, "{}");
}

void NativeEvent::checkUnfinishIAP() {
    callNativeEvent("checkUnfinishIAP", isOn(Platform::Ios) ? std::optional<std::string_view>("") : std::nullopt);
}

void NativeEvent::vantrelAd(AdEvent type, std::string_view value) {
    callNativeEvent("vantrelAd", Json{{"type", type}, {"value", value}}.dump());
}

void NativeEvent::vantrelAdPurchase(std::string_view userId, std::string_view payMoney, std::string_view currencyCode) {
    const Json event{
        {"type", AdEvent::Purchase}, {"value", userId}, {"pay_money", payMoney}, {"currencyCode", currencyCode}};
    callNativeEvent("vantrelAd", event.dump());
}

void NativeEvent::loadAdData(std::int64_t userId, bool isShowAd) {
    callNativeEvent(kLoadAdData, Json{{"userId", userId}, {"isShowAd", isShowAd}}.dump());
}

} // namespace hall
