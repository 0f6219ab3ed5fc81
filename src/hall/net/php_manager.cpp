/*
 * Gathers what the device and the build tell of themselves in the constructor and serves it
 * afterwards. The desktop fills in a few fields itself; a phone parses the native layer's JSON
 * record, then matches its package name against the settings' editions to find the game. That
 * order matters, since the match reads the package name that the record has just set. The other
 * methods combine the stored fields for uploads, error reports and the activity page, adding the
 * user's current data where a request needs it.
 */
#include "hall/net/php_manager.h"

#include "core/engine_io.h"
#include "core/logging.h"
#include "core/system.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/user_data.h"
#include "hall/settings.h"
#include "strings/game_names.h"

#include <algorithm>

namespace hall {
namespace {

using base::Json;

constexpr const char* kUnknown = "未知";

// The type comes from the native layer, so one outside 0 to 3 must not index the table: 2 gives
// 联通, while -1 and 4 give 未知.
const char* carrierName(int simType) {
    constexpr const char* kCarriers[] = {kUnknown, "移动", "联通", "电信"};
    return simType >= 0 && simType < std::ssize(kCarriers) ? kCarriers[simType] : kUnknown;
}

/// Reads the native layer's record, and logs each value that is no credential.
class DeviceRecord {
public:
    explicit DeviceRecord(const Json& values) : m_values(values) {}

    std::string secret(const char* key) const { return base::GetStrFromJsonTable(m_values, key); }

    std::string text(const char* key, std::string_view fallback = {}) const {
        return logged(key, base::GetStrFromJsonTable(m_values, key, fallback));
    }

    int number(const char* key, int fallback = 0) const { return logged(key, m_values[key].asInt(fallback)); }

private:
    template <class T>
    static T logged(const char* key, T value) {
        core::printInfo("{} = {}", key, value);
        return value;
    }

    // Only a reference: the parsed record must outlive this reader, as it does for the length of
    // readPhone().
    const Json& m_values;
};

} // namespace

std::string gameNameOf(int gameId) {
    // 103 leaves 3 and gives STR_APP_YXX; 100, or a negative id, reaches the default.
    switch (gameId % 100) {
    case 1:
        return STR_APP_POKDENG;
    case 2:
        return STR_APP_DICE;
    case 3:
        return STR_APP_YXX;
    case 4:
        return STR_APP_MAKHOS;
    case 5:
        return STR_APP_ZARN;
    case 6:
        return STR_APP_MIXEDTEN;
    case 7:
        return STR_APP_HILO;
    case 8:
        return STR_APP_DUMMY;
    case 9:
        return STR_APP_HILO_100;
    default:
        return {};
    }
}

PhpManager::PhpManager() {
    const core::Platform platform = core::System::getPlatform();
    if (platform == core::Platform::Desktop) {
        readDesktop();
    } else {
        const bool isIos = platform == core::Platform::Ios;
        readPhone(Json::parse(nativeEvent().GetInitValue().value_or("")), isIos);
        chooseEdition(isIos);
    }
    core::DEBUG_MODE = m_isTest != 0;
}

void PhpManager::readDesktop() {
    const std::string guid = core::System::getGuid();
    // The suffix is added in both cases, so an empty guid gives "0qwddm" and the id is never
    // empty.
    m_device_id = (guid.empty() ? "0" : guid) + "qwddm";
    m_files_path = core::engineIo().paths.data();
    m_packageName = settings().packageName;
}

void PhpManager::readPhone(const Json& values, bool isIos) {
    const DeviceRecord record(values);
    m_isTest = 0;
    m_currPlatform = PlatformConfig(record.number("currPlatform", 1));
    m_versionCode = record.number("version_code", 1);
    m_versionName = record.text("version_name", "1.0.0");
    m_packages = record.text("packages");
    m_apk_path = record.text("apk_path");
    m_lib_path = record.text("lib_path");
    m_files_path = record.text("files_path");
    m_sd_path = record.text("sd_path");
    m_root_path = record.text("root_path");
    m_res_path = record.text("res_path");
    m_lang = record.text("lang");
    m_country = record.text("country");
    m_appname = record.text("appname");
    m_packageName = record.text("packageName");
    m_modelName = record.text("modelName");
    m_phone = record.text("phone");
    m_net = record.text("net");
    m_mac = record.text("mac");
    m_appid = record.text("appid");
    // Falls back to the value set in the header, where the numbers after it fall back to 0.
    m_api = record.number("api", m_api);
    m_isSdCard = record.number("isSdCard");
    m_simType = record.number("simType");
    m_imsi = record.text("imsi");
    m_rat = record.text("rat");
    m_propCanUse = record.number("propCanUse");
    m_faceCanUse = record.number("faceCanUse");
    m_gdmjCanUse = record.number("gdmjCanUse");
    m_shmjCanUse = record.number("shmjCanUse");

    // The device id is all that a guest logs in with.
    m_appkey = record.secret("appkey");
    m_device_id = record.secret("device_id");
    if (isIos)
        m_uuid = record.secret("uuid");
    // Must follow the reading of the record, whose own id takes precedence; the system's guid only
    // fills a gap.
    if (isIos && m_device_id.empty())
        m_device_id = core::System::getGuid();
}

void PhpManager::chooseEdition(bool isIos) {
    // The first match wins; without one the game stays "103" and its name empty.
    for (const EditionSetting& edition : settings().editions) {
        // The test for an empty name keeps a record without a package name from matching an
        // edition that has no in-house name.
        const bool inHouse = isIos && !m_packageName.empty() && m_packageName == edition.inHousePackageName;
        if (m_packageName != edition.packageName && !inHouse)
            continue;
        // An in-house build takes on the edition's regular name here, since edition() later
        // searches by that name alone.
        m_packageName = edition.packageName;
        m_game = isIos ? edition.iosId : edition.androidId;
        // gameId() reads m_game, so the id must be set first.
        m_gameName = gameNameOf(gameId());
        break;
    }
    core::printInfo("game = {}, gameName = {}", m_game, m_gameName);
}

Json PhpManager::getAPI() const {
    const std::string member = m_device_id + gameConfig().getLastSuffix();
    const UserData& user = MyUserData();
    return {{"sitemid", member},
            {"device_id", member},
            {"api", m_api},
            {"version", m_versionName},
            {"usertype", user.getUserType()},
            {"sess_id", user.getSessionId()},
            {"mid", user.getId()}};
}

std::string PhpManager::getMachineInfo() const {
    return fmt::format("附加信息 [ 平台：{}, 版本号：{}, 机型：{}, phone: {}, 手机卡类型：{}, 机器码: {}, "
                       "联网方式：{}, 是否有sd卡：{} ]",
                       int(m_currPlatform), m_versionName, m_modelName, m_phone, carrierName(m_simType), m_device_id,
                       m_net, Json(m_isSdCard).asText());
}

int PhpManager::gameId() const {
    return Json(m_game).asInt();
}

const EditionSetting* PhpManager::edition() const {
    const auto& editions = settings().editions;
    const auto found = std::ranges::find(editions, m_packageName, &EditionSetting::packageName);
    // Points into the settings' own list, so it holds only while that list is unchanged.
    return found == editions.end() ? nullptr : &*found;
}

const std::string& PhpManager::kPHPActivityURL() const {
    // The desktop keeps the initial 1 and gets the test page; readPhone() sets 0.
    return m_isTest != 0 ? settings().testActivityPageUrl : settings().activityPageUrl;
}

} // namespace hall
