#pragma once

#include <string>
#include <string_view>

/// The names by which the hall and the phone's native layer find each other's values in the key-value store.
///
/// (kLuaCallEvent, kLuaCallEvent) holds the key of the call or answer in hand. Each key owns a dictionary of its own
/// name, with the parameter under key + kparmPostfix, the result under key + kResultPostfix and an answer's status
/// under kCallResult.
namespace phone {

constexpr std::string_view kNativeEntry = "OnLuaCall";
constexpr std::string_view kLuaCallEvent = "LuaCallEvent";
constexpr std::string_view kparmPostfix = "_parm";
constexpr std::string_view kResultPostfix = "_result";
constexpr std::string_view kCallResult = "CallResult";
constexpr int kCallSucceeded = 0;
constexpr int kCallFailed = 1;

inline std::string parameterKey(std::string_view callKey) {
    return std::string(callKey).append(kparmPostfix);
}

inline std::string resultKey(std::string_view callKey) {
    return std::string(callKey).append(kResultPostfix);
}

// Call keys.
constexpr std::string_view kGetInitValue = "GetInitValue";
constexpr std::string_view kLogin = "Login";
constexpr std::string_view kLogout = "Logout";
constexpr std::string_view kGetFbFriend = "GetFbFriend";
constexpr std::string_view kClientId = "ClientId";
constexpr std::string_view kLoadAdData = "LoadAdData";
constexpr std::string_view kDownloadImage = "DownloadImage";
constexpr std::string_view kDownloadFile = "DownloadFile";
constexpr std::string_view kDownloadUpdate = "DownloadUpdate";
constexpr std::string_view kUnzip = "Unzip";
constexpr std::string_view kUnzipGame = "UnzipGame";
constexpr std::string_view kRenameImage = "RenameImage";
constexpr std::string_view kOpenLink = "OpenLink";
constexpr std::string_view kPay = "Pay";
constexpr std::string_view kInviteFbFriend = "InviteFbFriend";
constexpr std::string_view kShare = "Share";
constexpr std::string_view kShareToMessenger = "ShareToMessenger";
constexpr std::string_view kTakePhoto = "TakePhoto";
constexpr std::string_view kPickPhoto = "PickPhoto";
constexpr std::string_view kUploadImage = "UploadImage";
constexpr std::string_view kUploadHeadImage = "uploadHeadImage";
constexpr std::string_view kUploadFeedbackImage = "UploadFeedbackImage";
constexpr std::string_view kOpenWeb = "OpenWeb";
constexpr std::string_view kCloseWeb = "CloseWeb";
constexpr std::string_view kOpenRule = "OpenRule";
constexpr std::string_view kCloseRule = "CloseRule";
constexpr std::string_view kActivity = "Activity";
constexpr std::string_view kActivityGoFunction = "ActivityGoFunction";
constexpr std::string_view kScore = "Score";
constexpr std::string_view kShowAd = "ShowAd";
constexpr std::string_view kUpdateByUmeng = "UpdateByUmeng";
constexpr std::string_view kUpdateByLocal = "UpdateByLocal";
constexpr std::string_view kCheckPackByLocal = "CheckPackByLocal";
constexpr std::string_view kGetStartWay = "getStartWay";
constexpr std::string_view kLoadSoundRes = "LoadSoundRes";
constexpr std::string_view kCompressString = "compressString";
constexpr std::string_view kUnCompressString = "unCompressString";
constexpr std::string_view kCollectByUmeng = "CollectByUmeng";
constexpr std::string_view kStartRecord = "StartRecord";
constexpr std::string_view kStopRecord = "StopRecord";
constexpr std::string_view kPlayBack = "PlayBack";
constexpr std::string_view kStopPlayBack = "StopPlayBack";
constexpr std::string_view kInviteSmsFriend = "InviteSmsFriend";
constexpr std::string_view kPayConfig = "payConfig";
constexpr std::string_view kStartPay = "startPay";
constexpr std::string_view kUnitePay = "unitePay";

/// Where a jump from the activity page leads: the `target` of a kActivityGoFunction answer.
namespace jump {
constexpr std::string_view kMessage = "message";
constexpr std::string_view kGame = "game";
constexpr std::string_view kRoom = "room";
constexpr std::string_view kInvite = "invite";
constexpr std::string_view kTask = "task";
constexpr std::string_view kShare = phone::kShare;
constexpr std::string_view kShop = "shop";
} // namespace jump

// The read-URL request: a method and an answer entry of their own, with a record "request_<id>" for each read.
constexpr std::string_view kReadUrl = "HttpDownAddReadFile";
constexpr std::string_view kReadUrlAnswer = "event_downAddReadFile_response";
constexpr std::string_view kRequestExecute = "request_execute";
constexpr int kReadUrlDone = 1;
constexpr int kReadUrlFailed = 0;

inline std::string requestKey(int id) {
    return "request_" + std::to_string(id);
}

// The crash-dump upload: the method "CommonEvent" runs the operation its dictionary names, here "uploadDumpFile",
// for the upload of "uploadDumpFile"; the record "dumpfile_request_<id>" holds the upload and then its code.
constexpr std::string_view kCommonEvent = "CommonEvent";
constexpr std::string_view kUploadDumpFile = "uploadDumpFile";
constexpr std::string_view kUploadDumpAnswer = "event_uploadDumpFile_response";
constexpr std::string_view kUploadDumpResponse = "uploadDumpFile_response";
constexpr int kDumpUploaded = 1001;
constexpr int kDumpFailed = 1002;
constexpr int kDumpRequestTimedOut = 1003;
constexpr int kDumpBadParameters = 1004;
constexpr int kDumpAnswerTimedOut = 1005;

inline std::string dumpRequestKey(int id) {
    return "dumpfile_request_" + std::to_string(id);
}

// The image download: "image_request_execute" names the download, "image_request_<id>" holds it and then its error.
constexpr std::string_view kDownloadImageFile = "DownloadImageFile";
constexpr std::string_view kImageAnswer = "event_downloadImageFile_response";
constexpr std::string_view kImageRequestExecute = "image_request_execute";
constexpr std::string_view kImageResponse = "image_response";
constexpr int kImageSaved = 0;
constexpr int kImageFailed = 1;

inline std::string imageRequestKey(int id) {
    return "image_request_" + std::to_string(id);
}

/// The network type that getNetworkType answers on wifi.
constexpr int kNetWifi = 1;
constexpr int kNetMobile = 2;

// The states of a download's and an unpacking's answers.
constexpr int kTaskFailed = 0;
constexpr int kTaskDone = 1;
constexpr int kTaskWorking = 2;

// The payment channels that the native layer and the server tell apart by number.
namespace paymode {
constexpr int kGoogle = 12;
constexpr int kAppStore = 99;
constexpr int kE2p = 600;
constexpr int kIos12Call = 621;
constexpr int kIosTrueMoney = 623;
constexpr int kIosBluePay = 741;
} // namespace paymode

} // namespace phone
