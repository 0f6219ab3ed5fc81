/*
 * Checks how the hall learns of updates, chooses a chain of archives, downloads and unpacks them,
 * and what state a game is left in when a step fails. The fixture plays the phone: a call from the
 * hall lands in onCall, which records it and may fill in a result at once, while answer delivers a
 * later reply and lets the hall handle it before it returns. Downloads and unpackings are matched
 * to their answers by a tag, the first being "t1".
 */
#include "hall/update/update.h"

#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/update/game_version_manager.h"
#include "support/services_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(UpdateInfo, OnlyTheNumbers0And204OfferAnArchive) {
    UpdateInfo info;
    // The code is a text here and not a number, so it offers nothing even though a target version
    // is given. The version itself may be either, as "150" below shows.
    info.init(Json::parse(R"({"errorCode": "0", "targetVersion": 150})"));
    EXPECT_EQ(info.checkUpdate, UpdateKind::None);
    info.init(Json::parse(R"({"errorCode": 204, "targetVersion": "150"})"));
    EXPECT_EQ(info.checkUpdate, UpdateKind::Full);
    EXPECT_EQ(info.latestVersion, 150);
    // The same object is used again: the version falls back to 100 and does not keep the 150 of
    // the call before.
    info.init(Json::parse(R"({"errorCode": 0})"));
    EXPECT_EQ(info.checkUpdate, UpdateKind::Patch);
    EXPECT_EQ(info.latestVersion, 100);
    EXPECT_EQ(info.dependVersion, 0);
}

TEST(UpdateChain, FollowsTheFewestArchivesToTheHighestVersion) {
    const std::string a = "update_1006_100_150_150.zip", b = "update_1006_150_152_170.zip",
                      c = "update_1006_100_152_175.zip", d = "update_1006_152_155_170.zip";
    // The graph maps a version to the archives that lead on from it. From 100 the way by c and d
    // takes two archives, the way by a, b and d three.
    const VersionGraph all{{100, {{150, a}, {152, c}}}, {150, {{152, b}}}, {152, {{155, d}}}, {155, {}}};
    // The path is listed backwards, so the archive to install first is at the end: c leads from
    // 100 to 152, then d to 155.
    EXPECT_THAT(GameVersionManager::calcUpdatePath(all, 100), ElementsAre(d, c));

    // The same with a hall too old for the shortcut.
    const VersionGraph older{{100, {{150, a}}}, {150, {{152, b}}}, {152, {{155, d}}}, {155, {}}};
    EXPECT_THAT(GameVersionManager::calcUpdatePath(older, 100), ElementsAre(d, b, a));
    EXPECT_THAT(GameVersionManager::calcUpdatePath(older, 155), IsEmpty());
    // An archive that leads down to a lower version is not followed.
    EXPECT_THAT(GameVersionManager::calcUpdatePath({{150, {{120, "down.zip"}}}, {120, {}}}, 150), IsEmpty());
}

TEST(UpdateSizes, CountInThousands) {
    EXPECT_EQ(sizeText(2'500'000), "2.50MB");
    EXPECT_EQ(sizeText(1'500), "1.50KB");
    // A unit changes only above a thousand of it, so exactly 1,000 bytes remain bytes and exactly
    // a million remain KB.
    EXPECT_EQ(sizeText(1'000), "1000B");
    EXPECT_EQ(sizeText(1'000'000), "1000.00KB");
}

/// The update services over a phone that the test plays.
class UpdateServices : public support::ServicesTest {
protected:
    explicit UpdateServices(engine::Options options = {}) : ServicesTest(std::move(options)) {
        engine.io().native.setMethod(std::string(phone::kNativeEntry), [this] { onCall(); });
        // 1010 stands for a game that the hall does not come with, as Mixed Ten.
        MyUserData().setLobbyGames({{.gameid = 1010, .path = "tiles"},
                                    {.gameid = 1006, .path = "mixedTen"},
                                    {.gameid = 1007, .path = "hilo"}});
    }

    // Queues a reply as the phone would give it: the key of the call, the result 0, then the text.
    // The lambda holds copies, since it runs only when the engine is polled.
    void answer(std::string_view key, const Json& body) {
        engine.io().native.answer(engine::Native::kAnswerEntry, [this, key = std::string(key), text = body.dump()] {
            stores.setString(phone::kLuaCallEvent, phone::kLuaCallEvent, key);
            stores.setInt(key, phone::kCallResult, 0);
            stores.setString(key, phone::resultKey(key), text);
        });
        // Delivers the reply now, so a test can check its effect on the next line.
        engine.poll();
    }

    engine::Stores& stores = engine.io().stores;
    // One entry for each call, the key and its parameters with a space between, in the order in
    // which they were made.
    std::vector<std::string> calls;
    std::string archives;
    // What the phone replies to backupScripts: 0 refuses the backup, 1 grants it.
    int backup = 1;

private:
    void onCall() {
        // The hall stores the key before it calls, so the value is present here.
        const std::string key = *stores.getString(phone::kLuaCallEvent, phone::kLuaCallEvent);
        calls.push_back(key + ' ' + stores.getString(key, phone::parameterKey(key)).value_or(""));
        // Results are stored before the call returns. Keys not listed get none, which is why a
        // request for a digest leaves the hall without one.
        if (key == "getAllUpdateFile")
            stores.setString(key, phone::resultKey(key), archives);
        else if (key == "backupScripts")
            stores.setInt(key, phone::resultKey(key), backup);
        else if (key == "getNetworkType")
            stores.setInt(key, phone::resultKey(key), phone::kNetWifi);
        else if (key == "getPermission")
            stores.setString(key, phone::resultKey(key), "success");
    }
};

TEST_F(UpdateServices, ARefusedBackupLeavesNoGameBusy) {
    // File names are separated by commas, with one at the end as well. The two archives of game
    // 1006 form a chain from 100 by 150 to 152.
    archives = "update_1010_100_110_0.zip,update_1006_100_150_0.zip,update_1006_150_152_0.zip,";
    backup = 0;
    MyGameVerManager().loadGameOnDisk();
    for (const int gameId : {1010, 1006}) {
        SCOPED_TRACE(gameId);
        const LobbyGame& status = app().getGameStatus(gameId);
        // A refused backup must still end the work: progress 100 and the flag set mean that the
        // game is no longer busy, though it is not installed.
        EXPECT_TRUE(status.getUnzipDiskFile());
        EXPECT_EQ(status.getProgress(), 100);
        EXPECT_EQ(status.getStatus(), GameStatus::NotInstalled);
    }
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("Unzip"))));
}

TEST_F(UpdateServices, EachScanFindsItsChainsAnew) {
    archives = "update_1006_100_150_0.zip,update_1006_150_152_0.zip,";
    backup = 0;
    MyGameVerManager().loadGameOnDisk();
    // At the next login the same archives are there, and this time the backup succeeds.
    backup = 1;
    calls.clear();
    MyGameVerManager().loadGameOnDisk();
    // Asking for the digest of the first archive shows that the chain was found again and that
    // this scan got past the backup.
    EXPECT_THAT(calls, testing::Contains(R"(getFileMD5 {"type":"updateZip","file":"update_1006_100_150_0.zip"})"));
}

TEST_F(UpdateServices, AnArchiveWithoutADigestOfItsOwnIsThrownAwayAndTheGameStaysUninstalled) {
    archives = "update_1006_100_150_0.zip,";
    // The phone gives no digest, so the archive fails its check and is deleted; the game settles
    // as not installed.
    MyGameVerManager().loadGameOnDisk();
    const LobbyGame& status = app().getGameStatus(1006);
    EXPECT_EQ(status.getStatus(), GameStatus::NotInstalled);
    EXPECT_EQ(status.getUpdateState(), UpdateState::Settled);
    EXPECT_THAT(calls, testing::Contains(R"(deleteFile {"type":"updateZip","file":"update_1006_100_150_0.zip"})"));
}

class IosUpdateServices : public UpdateServices {
protected:
    IosUpdateServices() : UpdateServices({.platform = engine::Platform::Ios}) {}
};

TEST_F(IosUpdateServices, AnArchiveIsCheckedAsOnAndroidAndABadOneThrownAway) {
    // Of the right length, but not what a missing answer reads as, so the comparison fails.
    const std::string digest(32, 'a');
    EXPECT_FALSE(MyGameVerManager().checkFileMD5("update_1006_100_150_0.zip", digest, "downloadZipMD5Error"));
    EXPECT_THAT(calls, testing::Contains(R"(getFileMD5 {"type":"updateZip","file":"update_1006_100_150_0.zip"})"));
    EXPECT_THAT(calls, testing::Contains(R"(deleteFile {"type":"updateZip","file":"update_1006_100_150_0.zip"})"));
}

TEST_F(UpdateServices, AGameWhoseQueryFailsStaysUninstalledAndIsAskedAgain) {
    MyGameVerManager().checkGameVerCfg(1006);
    // The second condition ends the loop when no work is left, as a failed query may never leave
    // an offer.
    while (!MyGameVerManager().getGameUpdateInfo("tressik_hall_1006") && engine.io().busy())
        step();
    step();
    const LobbyGame& status = app().getGameStatus(1006);
    EXPECT_EQ(status.getProgress(), 100) << "the query has not ended";
    EXPECT_EQ(status.getStatus(), GameStatus::NotInstalled);
    EXPECT_TRUE(status.getUnzipDiskFile());
    // A stored offer would be taken as the answer, so it has to be absent for the next tap to ask
    // again.
    EXPECT_EQ(MyGameVerManager().getGameUpdateInfo("tressik_hall_1006"), nullptr) << "the next tap would not ask";
}

TEST_F(UpdateServices, AQueuedDownloadThatCannotStartLeavesTheQueue) {
    for (const int gameId : {1010, 1006, 1007}) {
        MyGameVerManager().setGameUpdateInfo(
            "tressik_hall_" + std::to_string(gameId),
            {.fullURL = "http://x.org/" + std::to_string(gameId) + ".zip", .checkUpdate = UpdateKind::Full});
        app().getGameStatus(gameId).setStatus(GameStatus::NotInstalled);
        // Only the first game's download starts; the other two wait in the queue behind it.
        EXPECT_FALSE(MyGameVerManager().updateGameFromNet(gameId));
    }
    // By its turn, the second has nothing left to download.
    MyGameVerManager().setGameUpdateInfo("tressik_hall_1006", {});
    // Status 0 ends the first download as failed and gives the queue its next turn.
    answer(phone::kDownloadFile, {{"status", 0}, {"tag", "t1"}});

    EXPECT_TRUE(app().getGameStatus(1006).getUnzipDiskFile());
    EXPECT_EQ(app().getGameStatus(1006).getProgress(), 100);
    std::vector<std::string> downloads;
    std::ranges::copy_if(calls, std::back_inserter(downloads), [](auto& c) { return c.starts_with("DownloadFile"); });
    // The calls are those for 1010 and 1007. Game 1006 is passed over without holding up the one
    // behind it.
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_THAT(downloads.back(), testing::HasSubstr("1007.zip"));
}

TEST_F(UpdateServices, AFailedUnpackingOfAMissingGameKeepsItsOfferForTheNextTap) {
    // The phone answers no digest, which reads as 32 zeros.
    MyGameVerManager().setGameUpdateInfo(
        "tressik_hall_1006",
        {.fullURL = "http://x.org/1006.zip", .fullMD5 = std::string(32, '0'), .checkUpdate = UpdateKind::Full});
    app().getGameStatus(1006).setStatus(GameStatus::NotInstalled);
    EXPECT_FALSE(MyGameVerManager().updateGameFromNet(1006));
    answer(phone::kDownloadFile, {{"status", 1}, {"tag", "t1"}});
    // The download succeeded with status 1; now the unpacking fails with status 0.
    answer(phone::kUnzip, {{"status", 0}, {"tag", "t1"}});

    EXPECT_EQ(app().getGameStatus(1006).getStatus(), GameStatus::NotInstalled);
    const UpdateInfo* offer = MyGameVerManager().getGameUpdateInfo("tressik_hall_1006");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->checkUpdate, UpdateKind::Full);
    // Forgets the first attempt, so the call found below must come from the second tap.
    calls.clear();
    EXPECT_FALSE(MyGameVerManager().updateGameFromNet(1006));
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("1006.zip")));
}

TEST_F(UpdateServices, OnlyTheEndOfAnUnpackingReachesItsCaller) {
    std::vector<int> heard;
    MyUnzip().unzip("update", "a.zip", "", {app(), [&](const Json& end) { heard.push_back(end["status"].asInt()); }});
    // The statuses 2 and 7 are no end and are not passed on. The 1 is, and the 0 after it finds no
    // caller waiting any more.
    answer(phone::kUnzip, {{"status", 2}, {"tag", "t1"}});
    answer(phone::kUnzip, {{"status", 7}, {"tag", "t1"}});
    answer(phone::kUnzip, {{"status", 1}, {"tag", "t1"}});
    answer(phone::kUnzip, {{"status", 0}, {"tag", "t1"}});
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(UpdateServices, APictureAnswerWithoutAnIdEndsTheRunningTaskAndTheQueueGoesOn) {
    std::vector<std::string> ended;
    const auto note = [&](int stat, const std::string&, const std::string& name) {
        ended.push_back(name + '=' + std::to_string(stat));
    };
    for (const char* name : {"one.png", "two.png", "three.png"})
        MyUpdate().downloadImage("http://x.org/" + std::string(name), "lobby/", name, {app(), note});
    // Three pictures are asked for, but one is fetched at a time.
    EXPECT_EQ(calls.size(), 1u);
    // Without an id the answer cannot be matched, so the running task ends as failed despite its
    // stat of 1, and the next one starts.
    answer(phone::kDownloadImage, {{"stat", 1}});
    answer(phone::kDownloadImage, {{"stat", 1}, {"folder", "lobby/"}, {"name", "two.png"}, {"id", 2}});
    EXPECT_THAT(ended, ElementsAre("one.png=0", "two.png=1"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_THAT(calls.back(), testing::HasSubstr("three.png"));
}

TEST_F(UpdateServices, ASecondDownloadOfTheSameAddressTakesOverItsAnswers) {
    std::vector<std::string> heard;
    const auto listener = [&](const std::string& who) {
        return Update::Answer{app(), [&heard, who](const Json& a) { heard.push_back(who + a["status"].dump()); }};
    };
    EXPECT_FALSE(MyUpdate().download("updatezip", "http://x.org/a.zip", "a.zip", listener("first")));
    // True says that this address is already being fetched; the phone gets no second call, as the
    // count at the end confirms.
    EXPECT_TRUE(MyUpdate().download("updatezip", "http://x.org/a.zip", "a.zip", listener("second")));
    answer(phone::kDownloadFile, {{"status", 2}, {"tag", "t1"}, {"progress", 50}});
    answer(phone::kDownloadFile, {{"status", 1}, {"tag", "t1"}});
    answer(phone::kDownloadFile, {{"status", 0}, {"tag", "t1"}});
    // The first listener hears a single status 2 and never the end. The second hears the progress
    // and the end, and the 0 after it reaches neither.
    EXPECT_THAT(heard, ElementsAre("first2", "second2", "second1"));
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& c) { return c.starts_with("DownloadFile"); }), 1);
}

} // namespace
} // namespace hall
