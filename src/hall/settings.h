#pragma once

#include "core/service.h"
#include "phone/phone.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct GateSetting {
    std::string ip;
    int port = 0;
};

/// The built-in hall gates and web-API base addresses of one kind of server.
struct ServerSetting {
    std::vector<GateSetting> gates;
    std::vector<std::string> urls;
};

/// One of the store apps that the hall is published as.
struct EditionSetting {
    std::string androidId;
    std::string iosId;
    std::string packageName;
    std::string inHousePackageName;
    std::string appStoreId;
    std::string fanPage;
    std::string shareLink;
};

/// What differs from one deployment or build to the next. docs/settings.md describes every key.
struct Settings {
    /// What "{server}" stands for in the addresses below. Empty asks for the sandbox inside this process.
    std::string server;
    bool localNet = false;

    std::string packageName;
    std::string appName;
    int versionCode = 0;
    std::string versionName;
    std::string adChannel;
    std::vector<EditionSetting> editions;

    std::string socketName;
    int protocolVersion = 0;
    int protocolSubversion = 0;
    ServerSetting normalServers;
    ServerSetting testServers;
    ServerSetting devServers;

    std::string loginUrl;
    std::string testLoginUrl;
    /// The hall servers of the server switcher's intranet test and production test environments.
    std::string intranetHallHost;
    std::string testHallHost;
    std::string netConfigUrl;
    std::string siteListUrl;
    std::string oauthUrl;
    std::string updateHost;
    std::string testUpdateHost;
    std::string updateSalt;
    std::string pictureHost;

    std::string feedbackUrl;
    std::string feedbackGame;
    std::string uploadSuffix;
    /// Scheme and host of the crash-report service, which takes the engine's crash dumps.
    std::string crashReportHost;
    /// Where the two mahjong dialect voice packs lie, "gdmj.zip" and "shmj.zip".
    std::string voicePackHost;

    std::string activityAppId;
    std::string activitySecretKey;
    std::string activityUrl;
    std::string testActivityUrl;
    std::string activityPageUrl;
    std::string testActivityPageUrl;

    /// What the phone layer says of the network, the location, the permissions and the way the app was opened.
    phone::DeviceSetting phone;

    /// Takes the keys that a JSON text has, and leaves the others. Throws a SettingsError that names a bad key.
    void read(std::string_view jsonText);

    /// Puts `server` in the place of "{server}" in every text.
    void resolveServer();
};

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// This run's copy: the server switcher may change it.
inline Settings& settings() {
    return core::service<Settings>();
}

} // namespace hall
