/*
 * Checks what the game settings and the hall's server list keep from one run to the next. The
 * fixture imitates a new start by restarting the services and loading the three stores again, with
 * the clock moved on if a test needs it. What was only set in memory is lost at that point, so a
 * test that skips save() and still finds its value shows that the code stored it by itself. The
 * server tests also play the phone's part in reading the list.
 */
#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "hall/data/base_info.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/hall_config.h"
#include "hall/net/http_module.h"
#include "support/services_test.h"

namespace hall {
namespace {

using common::UserType;
using testing::ElementsAre;

constexpr base::UnixTime kHour = 3600;
constexpr base::UnixTime kDay = 24 * kHour;

class Stored : public support::ServicesTest {
protected:
    using ServicesTest::ServicesTest;

    void SetUp() override { start(); }

    // The restart has to come first, so that the loads read what was stored and not what the last
    // run held in memory.
    void start() {
        restart();
        gameConfig().load();
        hallConfig().load();
        gameSetting().load();
    }

    void startAfter(base::UnixTime seconds) {
        // The clock is moved before the stores are loaded, because the daily counts are compared
        // with the current day.
        engine.clock().setNow(engine.clock().now() + seconds);
        start();
    }
};

TEST_F(Stored, AFirstStartHasHalfVolumeAndLevelZero) {
    EXPECT_EQ(gameSetting().getMusicVolume(), 0.5);
    EXPECT_EQ(gameSetting().getLevel(), 0);
    // The day of the month on the test's clock, which the daily counts are kept for.
    EXPECT_EQ(gameSetting().getDateGuest(), 15);
    EXPECT_EQ(gameConfig().getLastUserType(), UserType::Visitor);
    EXPECT_EQ(FEEDBACK_APPID(), "4114");
}

TEST_F(Stored, OnlyWhatWasSavedSurvivesARestart) {
    // IsSecondScene is set before save() and still comes back false, as it belongs to one run
    // only.
    gameSetting().setSoundVolume(0).setLoginType(UserType::Facebook).setGcmToken("token").setIsSecondScene(true).save();
    gameConfig().setLastUserType(UserType::Facebook).setLastSuffix("_2").save();
    // Set after both saves, so the restart loses it.
    gameSetting().setPrivateBillCount(2);

    start();
    EXPECT_EQ(gameSetting().getSoundVolume(), 0);
    EXPECT_EQ(gameSetting().getLoginType(), UserType::Facebook);
    EXPECT_EQ(gameSetting().getGcmToken(), "token");
    EXPECT_EQ(gameConfig().getLastUserType(), UserType::Facebook);
    EXPECT_EQ(gameConfig().getLastSuffix(), "_2");
    EXPECT_EQ(gameSetting().getPrivateBillCount(), 0);
    EXPECT_FALSE(gameSetting().getIsSecondScene());
}

TEST_F(Stored, DailyCountsKnowOnlyTheDayOfTheMonthInUtc) {
    gameSetting().setShareTimesGuest(2).setInviteIdFb("7,").save();

    // From noon to one at night in Bangkok, which is still the 15th in UTC.
    startAfter(13 * kHour);
    EXPECT_EQ(gameSetting().getShareTimesGuest(), 2);

    startAfter(kDay);
    // On the 16th the counts read as empty, but this is not saved, so the stored values still
    // belong to day 15.
    EXPECT_EQ(gameSetting().getShareTimesGuest(), 0);
    EXPECT_EQ(gameSetting().getInviteIdFb(), "");

    // The 15th of the next month, with nothing saved since.
    startAfter(30 * kDay);
    // Only the day of the month is compared, so counts saved a month ago are taken for today's.
    EXPECT_EQ(gameSetting().getShareTimesGuest(), 2);
    EXPECT_EQ(gameSetting().getInviteIdFb(), "7,");
}

TEST_F(Stored, TheSessionKeyLeavesThePlainStoreAndNeverReturns) {
    // Opens the settings' own plain store by name, to plant a key as an older installation would
    // have left it.
    core::Dict plain("gameSetting");
    plain.setString("sesskey", "older-session-key");
    plain.save();
    start();
    // The key is still found there, so a player with old data stays logged in.
    EXPECT_EQ(gameSetting().getSesskey(), "older-session-key");

    gameSetting().setSesskey("newer-session-key").save();
    start();
    EXPECT_EQ(gameSetting().getSesskey(), "newer-session-key");
    EXPECT_EQ(plain.getString("sesskey"), "");
}

TEST_F(Stored, TheSixRecentGamesAreKeptNewestFirst) {
    // A repeated game is listed once, and letters around a number are skipped.
    EXPECT_THAT(gameSetting().setRecentPlayGame("1005#1005#abc1007").playRecord(), ElementsAre(1005, 1007));

    // A game that is already in the list moves to the front and is not added twice.
    gameSetting().setRecentPlayGame("1007#1008#1005").addGameRecord(1008);
    EXPECT_EQ(gameSetting().getRecentPlayGame(), "1008#1007#1005");

    // The list is full, so adding 7 pushes out 6. No save() precedes the start, which means
    // addGameRecord() stores the list itself.
    gameSetting().setRecentPlayGame("1#2#3#4#5#6").addGameRecord(7);
    start();
    EXPECT_EQ(gameSetting().getRecentPlayGame(), "7#1#2#3#4#5");
}

TEST_F(Stored, EachUserHasOneEmblemDate) {
    GameSetting& stored = gameSetting();
    stored.setCurrentUIDShareHonourEmblemInfo(42, "20240101");
    stored.setCurrentUIDShareHonourEmblemInfo(4, "20240102");
    // The new date replaces the old one in its place. User 4 must not be taken for 42, though one
    // id begins with the other.
    stored.setCurrentUIDShareHonourEmblemInfo(42, "20240115");
    EXPECT_EQ(stored.getShareHonourEmblem(), "42_20240115|4_20240102");

    // Empty pieces and spaces around the text are tolerated, and a user without a date gives no
    // value.
    stored.setShareHonourEmblem("|7| 4_20240102 ");
    EXPECT_EQ(stored.getCurrentUIDShareHonourEmblemInfo(4), "20240102");
    EXPECT_FALSE(stored.getCurrentUIDShareHonourEmblemInfo(7));
}

const std::string kServers = R"({"hall": [{"ip": "192.0.2.1", "port": "9000"}], "php": [{"url": "http://new/"}]})";

class Servers : public Stored {
protected:
    using Stored::Stored;

    /// Asks for the list of servers, and answers the read if one is made.
    bool refresh(const std::string& text, int status = 1, bool force = false) {
        std::optional<message::ReadUrlFile> read;
        core::Object phone;
        core::listen<message::ReadUrlFile>(phone, [&](const auto& asked) { read = asked; });
        hallConfig().freshNetConfig(force);
        if (read)
            read->done(status, text);
        return read.has_value();
    }
};

TEST_F(Servers, AFirstStartDrawsABuiltInGateAndKeepsIt) {
    // The gate is drawn from a range of ports, so only the range can be checked.
    const int port = hallConfig().getPort();
    EXPECT_THAT(port, testing::AllOf(testing::Ge(7046), testing::Le(7050)));
    EXPECT_EQ(httpModule().addressOf(WebCommand::RequestPayConfig), "http://127.0.0.1:9/web/?m=pay&p=payconf");

    // A gate once saved is used again at the next start instead of a new draw.
    hallConfig().setIpPort("192.0.2.7", 1).save();
    start();
    EXPECT_EQ(hallConfig().getIp(), "192.0.2.7");
}

TEST_F(Servers, AProductionBuildLeavesATestServer) {
    hallConfig().cutServer(ServerType::Dev);
    // The choice of a Dev server does not outlive the restart here: loading goes back to the
    // Normal kind and its gates.
    start();
    EXPECT_EQ(hallConfig().getServerType(), ServerType::Normal);
    EXPECT_GE(hallConfig().getPort(), 7046);

    hallConfig().setConfig(kServers).cutServer(ServerType::Dev);
    start();
    EXPECT_EQ(hallConfig().getPort(), 9000);
    EXPECT_EQ(hallConfig().getDomain(), "http://new/");

    // A list without halls leaves the present gate as it is.
    EXPECT_EQ(hallConfig().setConfig(R"({"hall": []})").getPort(), 9000);
}

TEST_F(Servers, ANewerListIsFetchedOnceInARun) {
    // No update time has been announced yet, so there is nothing newer to fetch.
    EXPECT_FALSE(refresh(kServers));
    MyBaseInfoData().setNetUpdateTime(50);
    // The failed read uses up the one try of this run: the next refresh asks for nothing, and no
    // text is kept.
    EXPECT_TRUE(refresh(kServers, -1));
    EXPECT_FALSE(refresh(kServers));
    EXPECT_EQ(hallConfig().getConfig(), "");

    // Force gets past the limit of one try. The list and its time are there after the restart
    // without a save() in the test.
    EXPECT_TRUE(refresh(kServers, 1, true));
    start();
    EXPECT_EQ(hallConfig().getNetUpdateTime(), 50);
    EXPECT_EQ(hallConfig().getIp(), "192.0.2.1");
}

TEST_F(Servers, ATextThatIsNoListNeverReplacesTheGoodOne) {
    hallConfig().setNetUpdateTime(10).setConfig(kServers).save();
    start();
    MyBaseInfoData().setNetUpdateTime(50);
    EXPECT_TRUE(refresh("<html>Free Wi-Fi</html>"));
    // The read counts as finished even though its text was refused.
    EXPECT_EQ(hallConfig().getUpdated(), HallConfig::Refresh::Finished);

    // Saves on purpose, to show that the bad text did not reach the memory either. The time stays
    // at 10, below the announced 50, so the good list is not marked as newer than it is.
    hallConfig().save();
    start();
    EXPECT_EQ(hallConfig().getConfig(), kServers);
    EXPECT_EQ(hallConfig().getNetUpdateTime(), 10);
}

class TestBuildServers : public Servers {
protected:
    // Only the platform differs from the parent's tests, and it is what makes the hall keep a Dev
    // server.
    TestBuildServers() : Servers({.platform = engine::Platform::Desktop}) {}
};

TEST_F(TestBuildServers, KeepTheChosenKindAndFetchNoList) {
    hallConfig().cutServer(ServerType::Dev);
    start();
    EXPECT_EQ(hallConfig().getServerType(), ServerType::Dev);
    EXPECT_LE(hallConfig().getPort(), 6003);

    MyBaseInfoData().setNetUpdateTime(50);
    // Not even force leads to a read on this platform.
    EXPECT_FALSE(refresh(kServers, 1, true));
}

} // namespace
} // namespace hall
