#pragma once

#include "base/json.h"
#include "core/callback.h"
#include "core/events.h"
#include "core/service.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

/// The moments that the advert service counts.
enum class AdEvent { Start = 1, Register = 2, Login = 3, Play = 4, Purchase = 5, Recall = 7, Logout = 8 };

/// What the camera or the album is asked for. Android takes only the name; iOS keeps the picture at
/// basePath + folder + imgName and hands the tag back.
struct PhotoRequest {
    std::string name;
    std::string folder{};
    std::string basePath{};
    std::string imgName{};
    std::string tag{};
};

/// The one path between the hall and the phone's native layer. On the desktop platform every call is silent.
///
/// An answer goes to the handler of its key, or else to every listener of core::Event::Call.
class NativeEvent : public core::Object {
public:
    using AnswerHandler = core::Callback<void(const core::Event::Call&)>;

    NativeEvent();

    static NativeEvent& getInstance() { return core::service<NativeEvent>(); }

    /// Without data, the parameter of an earlier call of the key stays in place.
    void callNativeEvent(std::string_view key, std::optional<std::string_view> data = {});

    /// Calls, and reads the result that the native layer writes at once.
    std::optional<std::string> callForText(std::string_view key, std::optional<std::string_view> data = {});
    int callForInt(std::string_view key, std::optional<std::string_view> data = {});

    /// Takes every answer of the key away from the listeners of core::Event::Call.
    void setAnswerHandler(std::string_view key, AnswerHandler handler);

    /// The device and build record, as JSON text.
    std::optional<std::string> GetInitValue();
    /// JSON text with `latitude` and `longitude`, or empty.
    std::string getLocation();
    /// 1 while a network is there; the desktop always has one.
    int GetNetAvaliable();
    void CloseStartScreen();
    void Exit();
    void ReportLuaError(std::string_view faultInfo);

    bool isFileExist(std::string_view path, std::string_view folder);
    /// Deletes the kept archive `file` for the type "updateZip", and the whole update folder for "update".
    void deleteFile(std::string_view type, std::string_view file = {});

    /// phone::kNetWifi on wifi; 0 on iOS and the desktop, which do not tell.
    int getNetworkType();
    /// "success" when granted: "storage", "sms" or "camera". iOS and the desktop grant without asking.
    std::string getPermission(std::string_view permission);
    /// The kept archive's MD5 as the phone gives it; empty on the desktop.
    std::string getFileMD5(std::string_view file);
    /// The kept update archives, each followed by ","; empty on iOS and the desktop.
    std::string getAllUpdateFile();
    /// 0 when the backup failed. iOS and the desktop take none and give 1.
    int backupScripts();
    /// `clean` false asks the phone to put back the backup of this run.
    void updateGameFinish(bool clean);
    void downloadFile(const base::Json& parameter);
    void unzip(const base::Json& parameter);
    void downloadImage(const base::Json& task);
    /// Unpacks the kept archive `file`; the answer tells the player how it went.
    void unzipGame(std::string_view file);
    /// Renames a kept picture; a renamed head picture takes `url` as the player's head address.
    void renameImage(std::string_view oldName, std::string_view newName, std::string_view url);
    /// Only an http or https address is handed to the phone.
    void openLink(std::string_view url);

    void login();
    void logout();
    void getFbFriend();
    void getFbAppInfo();
    void getClientId();
    void checkUnfinishIAP();
    void pay(const base::Json& table);
    /// Android: the store purchase has been delivered and may be bought again.
    void consumeProduct(std::string_view productId);
    /// iOS: the store transaction has been delivered and may be finished.
    void IosPayResultCallback(std::string_view orderId);

    /// `param` holds title, content, url, inviteToIds, expandData and action ("invite" or "recall").
    void inviteFbFriend(const base::Json& param);
    /// The share sheet; `param` names the sharing screen in `from`, which the answer hands back.
    void share(const base::Json& param);
    /// Android only.
    void shareToMessenger(std::string_view nick, int gameId, int showTid);
    /// 1 when the Messenger app is installed; iOS and the desktop say 0 without asking.
    int isMessengerExist();
    void takePhoto(const PhotoRequest& request);
    void pickPhoto(const PhotoRequest& request);
    /// Android: the picture `name` goes to the head-upload address, signed for the upload service.
    void uploadImage(std::string_view url, std::string_view name, int doType);
    /// iOS: as uploadImage, for the picture at basePath + folder + imageName.
    void uploadHeadImage(std::string_view url, std::string_view imageName, int doType, std::string_view basePath = {},
                         std::string_view folder = {});
    /// The feedback service's picture: `api` is its description, {param, method}.
    void uploadFeedbackImage(std::string_view url, std::string_view imageName, const base::Json& api,
                             std::string_view basePath = {}, std::string_view folder = {});
    /// The record that the hall's own shares fill in turn: a screen sets the fields it knows, the rest stay.
    base::Json& shareWin() { return m_shareWin; }
    /// JSON text with `startWay` and `metadata`: how the app was started. Empty where the phone does not tell.
    std::string getStartWay();

    /// A page inside the app, with the player's request fields; nothing answers it.
    void openWeb(std::string_view url);
    void closeWeb();
    /// The terms page, which answers "ruleFinish", "ruleClose" or "keyBack".
    void openRule(std::string_view url);
    void closeRule();
    /// The activity page, from which the player jumps with a kActivityGoFunction answer.
    void openActivity();
    /// The store's rating page.
    void score();
    void showAd(bool isFloat);
    /// The lobby's automatic app-update check.
    void UpdateByUmeng(int isActUpdata, int isDeltaUpdate, int isForceUpdate, int isCheckForProcess);
    /// The app-update service, as an update screen starts it.
    void UpdateByLocal(std::string_view url, int force = 0);
    void CheckPackByLocal(std::string_view url);

    /// Calls of the phone that no screen of this hall makes; each hands its text on as it is.
    void PreloadAllSound(const base::Json& musicsMap, const base::Json& effectsMap);
    static std::string encodeStr(std::string_view str) { return std::string(str); }
    /// JSON {flag, result} from the phone; nothing on the desktop.
    std::optional<std::string> compressString(std::string_view str);
    std::optional<std::string> unCompressString(std::string_view str);
    void collectByUmeng(std::string_view param);
    void startRecord();
    void stopRecord();
    void playBack();
    void stopPlayBack();
    void inviteSmsFriend(const base::Json& param);
    void payConfig(const base::Json& param);
    void startPay(const base::Json& param);
    void StartUnitePay(const base::Json& param);

    void vantrelAd(AdEvent type, std::string_view value);
    void vantrelAdPurchase(std::string_view userId, std::string_view payMoney, std::string_view currencyCode);
    void loadAdData(std::int64_t userId, bool isShowAd);

private:
    void addSocialAnswers();
    void addMediaAnswers();
    void addPageAnswers();
    static std::string photoParameter(const PhotoRequest& request);
    core::Event::Call getNativeCallResult();
    void onNativeCallDone(const core::Event::Call& answer);
    void onEventPause();
    void onEventResume();
    bool onWinKeyDown(int key);

    std::map<std::string, AnswerHandler, std::less<>> m_answerHandlers;
    base::Json m_shareWin;
};

inline NativeEvent& nativeEvent() {
    return NativeEvent::getInstance();
}

} // namespace hall
