/*
 * Checks how the hall describes the device it runs on, from the JSON record that the phone's
 * native side returns. read() plants such a record behind the native entry and builds a fresh
 * PhpManager from it; the template parameter picks the platform, since the same record gives
 * different results on Android and iOS. core::DEBUG_MODE is a global that building the manager
 * sets, so it is checked beside the fields.
 */
#include "hall/net/php_manager.h"

#include "base/log.h"
#include "core/logging.h"
#include "core/system.h"
#include "engine/io.h"
#include "hall/data/game_config.h"
#include "hall/net/net_test.h"
#include "phone/native_protocol.h"
#include "strings/game_names.h"

namespace hall {
namespace {

using engine::Platform;

template <Platform platform>
class DeviceTest : public support::NetTest {
protected:
    DeviceTest() : NetTest(platform) {}

    /// What the hall makes of a phone that gives this record.
    PhpManager read(const std::string& record) {
        // The record has to be in place before the manager is built. The method runs later, so it
        // holds its own copy of the text and writes it under the result key, as the native side
        // would.
        engine::Io& io = engine().io();
        io.native.setMethod(std::string(phone::kNativeEntry), [&io, record] {
            io.stores.setString(phone::kGetInitValue, phone::resultKey(phone::kGetInitValue), record);
        });
        // Starts as true, so a false afterwards shows that building the manager cleared it.
        core::DEBUG_MODE = true;
        return {};
    }
};

using AndroidDevice = DeviceTest<Platform::Android>;
using IosDevice = DeviceTest<Platform::Ios>;
using DesktopDevice = DeviceTest<Platform::Desktop>;

// Each game of the hall is named by its own id, on either platform's numbering; an unknown one has no name.
TEST_F(AndroidDevice, EachGameIsNamedByItsId) {
    const std::pair<int, const common::StringId&> games[] = {{1005, STR_APP_ZARN},     {1006, STR_APP_MIXEDTEN},
                                                             {1007, STR_APP_HILO},     {1008, STR_APP_DUMMY},
                                                             {1009, STR_APP_HILO_100}, {2007, STR_APP_HILO}};
    for (const auto& [id, name] : games)
        EXPECT_EQ(gameNameOf(id), name.text()) << id;
    // 1000 lies in the same range but belongs to no game.
    EXPECT_EQ(gameNameOf(1000), "");
}

// Unreadable text, wrong types and a record with little in it end in the same defaults. An empty
// version name counts as missing, and isTest as the number 1 does not turn debugging on. On
// Android the in-house package matches no edition, so the game is 103 and has no name.
TEST_F(AndroidDevice, WhatIsMissingOrMistypedTakesItsDefault) {
    for (const char* record : {"not json", R"({"api": "x", "version_name": "", "device_id": "", "isTest": 1})",
                               R"({"packageName": "com.wongphai.dummy.inhouse"})"}) {
        const PhpManager device = read(record);
        EXPECT_EQ(device.getVersionCode(), 1) << record;
        EXPECT_EQ(device.getVersionName(), "1.0.0");
        EXPECT_EQ(device.getApi(), 279'986'176);
        EXPECT_EQ(device.getDevice_id(), "");
        EXPECT_EQ(device.getGame(), "103");
        EXPECT_EQ(device.getGameName(), "");
        EXPECT_FALSE(core::DEBUG_MODE);
    }
}

TEST_F(AndroidDevice, DescribesTheMachineAndThePlayer) {
    // The modelName holds %s to show that it is copied and not formatted, and simType 7 is outside
    // the known kinds, so it is written as 未知.
    const PhpManager device = read(R"({"packageName": "com.wongphai.slave", "currPlatform": "3", "version_name": "2.0",
        "modelName": "M%s", "phone": "089", "simType": 7, "device_id": "dev", "net": "wifi", "isSdCard": 1})");
    EXPECT_EQ(device.getGame(), "105");
    EXPECT_EQ(device.getMachineInfo(), "附加信息 [ 平台：3, 版本号：2.0, 机型：M%s, phone: 089, 手机卡类型：未知, "
                                       "机器码: dev, 联网方式：wifi, 是否有sd卡：1 ]");

    // Set after the manager was built: getAPI() reads the suffix when called, turning "dev" into
    // "dev_2" in both id fields. The machine description above shows the bare id.
    gameConfig().setLastSuffix("_2");
    EXPECT_EQ(device.getAPI(), Json::parse(R"({"sitemid": "dev_2", "device_id": "dev_2", "api": 279986176,
        "version": "2.0", "usertype": 2, "sess_id": "", "mid": 0})"));
}

// iOS drops the ".inhouse" ending, so the build is game 508 with a name. The record has no
// device_id, and here the system's guid fills in, where Android leaves it empty.
TEST_F(IosDevice, AnInHouseBuildCountsAsItsEditionAndAnEmptyIdIsReplaced) {
    const PhpManager device = read(R"({"packageName": "com.wongphai.dummy.inhouse"})");
    EXPECT_EQ(device.getGame(), "508");
    EXPECT_EQ(device.getGameName(), STR_APP_DUMMY.text());
    EXPECT_EQ(device.getPackageName(), "com.wongphai.dummy");
    EXPECT_EQ(device.getDevice_id(), core::System::getGuid());
}

TEST_F(IosDevice, NoCredentialIsLogged) {
    const base::log::Capture log;
    read(R"({"modelName": "Model9", "device_id": "secret-1", "uuid": "secret-2", "appkey": "secret-3"})");
    // Proves that the record was logged at all; without it the checks below would pass on an empty
    // log. The field names must be absent too, not just their values.
    EXPECT_TRUE(log.contains("Model9"));
    for (const char* hidden : {"secret", "device_id", "uuid", "appkey"})
        EXPECT_FALSE(log.contains(hidden)) << hidden;
}

// Plants no record: the values come from the desktop branch itself.
TEST_F(DesktopDevice, IsATestBuildWithItsOwnValues) {
    EXPECT_EQ(phpManager().getDevice_id(), core::System::getGuid() + "qwddm");
    EXPECT_EQ(phpManager().getVersionName(), "1.2.1");
    EXPECT_TRUE(core::DEBUG_MODE);
}

} // namespace
} // namespace hall
