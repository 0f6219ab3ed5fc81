#pragma once

#include "base/json.h"
#include "core/service.h"

#include <optional>
#include <string>

/// A field that is read at the start and never written afterwards.
#define DEVICE_FIELD(Type, name, Name, initial)                                                                        \
public:                                                                                                                \
    const Type& get##Name() const {                                                                                    \
        return m_##name;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = initial

namespace hall {

/// The app stores that a build may come from.
enum class PlatformConfig {
    basePlatform = 1,
    telePlatform,
    qihooPlatform,
    tomPlatform,
    oppoPlatform,
    playplusPlatform,
    mobilePlatform,
    egamePlatform,
    woPlatform,
    tclPlatform,
    p2345Platform,
    huaweiPlatform,
    mmPlatform,
    assistantPlatform,
    trunkprePlatform,
    sougouPlatform,
    duokuPlatform,
    lenovoPlatform,
    anzhiPlatform,
    contestPlatform,
};

struct EditionSetting;

/// A hall game's name, by the last two digits of its id, which name the same game on both platforms; empty for one
/// that the hall does not know.
std::string gameNameOf(int gameId);

/// What the hall knows of the device and of its own build. A phone is asked once; the desktop keeps the values below.
class PhpManager {
public:
    /// Also turns the debug output off on a phone, and on elsewhere.
    PhpManager();

    /// The fields that uploads and the activity centre identify the player by.
    base::Json getAPI() const;

    /// The line that follows the text of an error report.
    std::string getMachineInfo() const;

    /// The hall game id as a number.
    int gameId() const;

    /// The edition's row of the settings; null when the package name is none of theirs.
    const EditionSetting* edition() const;

    /// The activity centre's page, for a production or a test build.
    const std::string& kPHPActivityURL() const;

    DEVICE_FIELD(PlatformConfig, currPlatform, CurrPlatform, PlatformConfig::basePlatform);
    DEVICE_FIELD(int, versionCode, VersionCode, 121);
    DEVICE_FIELD(std::string, versionName, VersionName, "1.2.1");
    DEVICE_FIELD(std::string, packages, Packages, "");
    DEVICE_FIELD(std::string, apk_path, Apk_path, "");
    DEVICE_FIELD(std::string, lib_path, Lib_path, "");
    DEVICE_FIELD(std::string, files_path, Files_path, "");
    DEVICE_FIELD(std::string, sd_path, Sd_path, "");
    DEVICE_FIELD(std::string, root_path, Root_path, "");
    DEVICE_FIELD(std::string, res_path, Res_path, "");
    DEVICE_FIELD(std::string, lang, Lang, "");
    DEVICE_FIELD(std::string, country, Country, "");
    DEVICE_FIELD(std::string, device_id, Device_id, "");
    DEVICE_FIELD(std::string, uuid, Uuid, "");
    DEVICE_FIELD(std::string, appname, Appname, "");
    DEVICE_FIELD(std::string, packageName, PackageName, "");
    DEVICE_FIELD(std::string, modelName, ModelName, "4.1.1");
    DEVICE_FIELD(std::string, phone, Phone, "");
    DEVICE_FIELD(std::string, net, Net, "2G");
    DEVICE_FIELD(std::string, mac, Mac, "123mac");
    DEVICE_FIELD(std::string, appid, Appid, "1110");
    DEVICE_FIELD(std::string, appkey, Appkey, "not known");
    DEVICE_FIELD(int, api, Api, 0x10B04000);
    DEVICE_FIELD(std::optional<int>, isSdCard, IsSdCard, std::nullopt);
    DEVICE_FIELD(int, simType, SimType, 0);
    DEVICE_FIELD(std::string, imsi, Imsi, "");
    DEVICE_FIELD(std::string, rat, Rat, "");
    DEVICE_FIELD(int, propCanUse, PropCanUse, 1);
    DEVICE_FIELD(int, faceCanUse, FaceCanUse, 1);
    DEVICE_FIELD(int, gdmjCanUse, GdmjCanUse, 1);
    DEVICE_FIELD(int, shmjCanUse, ShmjCanUse, 1);
    DEVICE_FIELD(std::string, game, Game, "103");
    DEVICE_FIELD(std::string, gameName, GameName, "");
    DEVICE_FIELD(int, isTest, IsTest, 1);

public:
    /// The two dialect voice packs change state as they are downloaded and unpacked: 0 absent, 1 usable, 2 coming.
    void setGdmjCanUse(int state) { m_gdmjCanUse = state; }
    void setShmjCanUse(int state) { m_shmjCanUse = state; }

private:
    void readDesktop();
    void readPhone(const base::Json& values, bool isIos);
    void chooseEdition(bool isIos);
};

inline const PhpManager& phpManager() {
    return core::service<PhpManager>();
}

} // namespace hall

#undef DEVICE_FIELD
