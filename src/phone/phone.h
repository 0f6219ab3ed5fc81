#pragma once

#include "base/json.h"
#include "base/time.h"
#include "engine/engine.h"
#include "engine/http_client.h"
#include "phone/simulation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phone {

/// What the desktop says in place of the phone's sensors and of the way the app was opened.
struct DeviceSetting {
    std::string network = "wifi";     ///< "wifi", "mobile" or "none"
    std::string location;             ///< JSON with `latitude` and `longitude`; empty when the phone has none
    std::vector<std::string> refused; ///< the permissions that the player refuses: "storage", "sms", "camera"
    std::string startWay;             ///< JSON with `startWay` and `metadata`; empty for an ordinary start
    /// The push service's id of this device; empty gives one made from the device id, the same on every start.
    std::string pushToken;
    /// How every simulated service ends: "succeed", "fail" or "cancel"; "ask" shows a panel in which the player
    /// chooses.
    std::string outcome = "ask";
    /// The bytes a second that the phone's network brings to an update's download, so that its progress grows as a
    /// phone shows it; 0 hands each download on as fast as the link carries it.
    int downloadSpeed = 0;
};

/// What the phone knows of the installed app.
struct AppInfo {
    std::string packageName;
    std::string name;
    int versionCode = 0;
    std::string versionName;
    DeviceSetting device;
};

/// The phone's native layer, played by a desktop. It takes the hall's native calls for as long as it lives.
///
/// Every download, unpacking and picture task ends with exactly one answer of its own key that says done or failed,
/// and every answer carries its body, so the hall can always tell which task it ends.
class Phone {
public:
    Phone(engine::Engine& engine, AppInfo app);
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;
    ~Phone();

    /// Links go to the system's browser only when asked: the tests and tools open nothing.
    void setOpensLinks(bool opens) { m_opensLinks = opens; }

    /// Every address that was handed on to the browser, in order.
    const std::vector<std::string>& openedLinks() const { return m_openedLinks; }

    /// Where a simulated payment service reports a paid order, as a real provider would tell its server.
    void setProvider(std::string url) { m_provider = std::move(url); }

    /// How the simulated services end from now on: "succeed", "fail", "cancel" or "ask".
    void setOutcome(std::string outcome) { m_app.device.outcome = std::move(outcome); }

    /// How the next start of the app came about, as `DeviceSetting::startWay` says; the empty text for an ordinary
    /// one.
    void setStartWay(std::string record) { m_app.device.startWay = std::move(record); }

    /// What asks the player under "ask". Without one, a simulated service fails.
    void setAsker(Asker asker) { m_asker = std::move(asker); }

    /// Where kept update archives lie.
    std::string archiveFolder() const;

private:
    using Handler = void (Phone::*)(const std::string& key, const base::Json& parameter);

    void onCall();
    void answer(const std::string& key, const base::Json& body);
    /// An answer that carries nothing: the hall reads it as failed.
    void answerFailed(const std::string& key);
    /// What the native layer writes just before the hall's answer entry runs; no text marks the answer failed.
    void writeAnswer(const std::string& key, const std::optional<std::string>& text);
    void setResult(const std::string& key, const base::Json& result);

    // Device and system.
    void initValue(const std::string& key, const base::Json& parameter);
    void netAvailable(const std::string& key, const base::Json& parameter);
    void networkType(const std::string& key, const base::Json& parameter);
    void location(const std::string& key, const base::Json& parameter);
    void permission(const std::string& key, const base::Json& parameter);
    void startWay(const std::string& key, const base::Json& parameter);
    void openLink(const std::string& key, const base::Json& parameter);
    void reportError(const std::string& key, const base::Json& parameter);
    void compress(const std::string& key, const base::Json& parameter);
    void expand(const std::string& key, const base::Json& parameter);
    void exit(const std::string& key, const base::Json& parameter);
    void logOnly(const std::string& key, const base::Json& parameter);

    /// Ends a simulated service as the settings say, or as the player chooses in the simulation panel.
    void simulate(const Simulated& what, Choice then);

    // Files and updates.
    void fileExists(const std::string& key, const base::Json& parameter);
    void deleteFile(const std::string& key, const base::Json& parameter);
    void fileMd5(const std::string& key, const base::Json& parameter);
    void updateFiles(const std::string& key, const base::Json& parameter);
    void backupScripts(const std::string& key, const base::Json& parameter);
    void updateGameFinish(const std::string& key, const base::Json& parameter);
    void downloadFile(const std::string& key, const base::Json& parameter);
    void unzip(const std::string& key, const base::Json& parameter);
    void downloadImage(const std::string& key, const base::Json& parameter);
    void unzipGame(const std::string& key, const base::Json& parameter);
    void renameImage(const std::string& key, const base::Json& parameter);
    void readUrl();
    /// "CommonEvent": the operation that its dictionary names; only the crash-dump upload is known.
    void commonEvent();
    void uploadDump();
    void downloadImageFile();

    // The simulated social network.
    void facebookLogin(const std::string& key, const base::Json& parameter);
    void facebookFriends(const std::string& key, const base::Json& parameter);
    void facebookInvite(const std::string& key, const base::Json& parameter);
    void share(const std::string& key, const base::Json& parameter);
    void shareToMessenger(const std::string& key, const base::Json& parameter);
    void messengerExists(const std::string& key, const base::Json& parameter);
    void pushClientId(const std::string& key, const base::Json& parameter);

    // The simulated web pages, the activity page and its jumps, and the app-update service.
    void openWeb(const std::string& key, const base::Json& parameter);
    /// The terms page goes, and says so.
    void closeRule(const std::string& key, const base::Json& parameter);
    void activityPage(const std::string& key, const base::Json& parameter);
    void appUpdate(const std::string& key, const base::Json& parameter);

    // The simulated camera and photo album, and the real uploads of their pictures.
    void takePhoto(const std::string& key, const base::Json& parameter);
    void pickPhoto(const std::string& key, const base::Json& parameter);
    void photo(const std::string& key, const base::Json& parameter, Service service);
    void uploadImage(const std::string& key, const base::Json& parameter);
    void uploadHeadImage(const std::string& key, const base::Json& parameter);
    void uploadFeedbackImage(const std::string& key, const base::Json& parameter);
    /// Posts the picture with the fields; the answer's body, or nothing when the transfer failed.
    void upload(const std::string& tag, const std::string& url, const std::string& picture,
                std::vector<engine::FormPart> fields, std::function<void(std::optional<std::string> reply)> then);
    /// A picture of the player's own folder, or nothing for a name that leads out of it.
    std::optional<std::string> picturePath(std::string_view basePath, std::string_view folder,
                                           std::string_view name) const;

    // The simulated stores and payment services. No money or account is ever involved.
    void pay(const std::string& key, const base::Json& parameter);
    void checkUnfinished(const std::string& key, const base::Json& parameter);
    void consumeProduct(const std::string& key, const base::Json& parameter);
    void finishTransaction(const std::string& key, const base::Json& parameter);
    void storePurchase(int pmode, const base::Json& table, Outcome outcome);
    void providerPurchase(int pmode, const base::Json& table, Outcome outcome);
    void tellProvider(const std::string& order, std::function<void(bool paid)> then);
    base::Json unfinished();
    void keepUnfinished(const base::Json& purchases);

    std::string backupFolder() const;
    std::optional<std::string> archivePath(std::string_view file) const;
    void endDownload(const std::string& tag, base::Json body);
    /// Hands on what the network speed has let through of each paced download since the last frame.
    bool paceDownloads();

    /// A download whose bytes have come faster than the phone's network would bring them: its progress and its end
    /// are told only as the speed allows.
    struct PacedDownload {
        base::Millis started{};
        std::int64_t received = 0;
        std::int64_t total = 0;
        int told = 0; ///< the last percentage handed on
        std::optional<base::Json> end;
    };

    engine::Engine& m_engine;
    AppInfo m_app;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::map<std::string, engine::HttpClient::Transfer> m_downloads;
    std::map<std::string, PacedDownload> m_paced;
    engine::Engine::Poller m_pacer;
    bool m_backedUp = false;
    std::string m_provider;
    int m_lastTransaction = 0;
    bool m_opensLinks = false;
    std::vector<std::string> m_openedLinks;
    Asker m_asker;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0); ///< a panel's answer after the end is dropped
};

} // namespace phone
