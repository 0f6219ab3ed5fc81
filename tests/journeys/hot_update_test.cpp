#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/zip.h"
#include "core/event_dispatcher.h"
#include "core/game_string.h"
#include "engine/io.h"
#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "hall/shell/messages.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/modules/updates.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using base::zip::Entry;
using testing::ElementsAre;

constexpr int kMixedTen = 1006; // not in the installed data: it comes only by update
constexpr int kDummy = 1008;

/// The hall on an Android phone whose update server is the sandbox.
class HotUpdate : public support::HallTest {
protected:
    HotUpdate() : HallTest({.engine = {.platform = engine::Platform::Android}}) {}

    sandbox::Updates& updates() { return sandboxServer().module<sandbox::Updates>(); }

    /// Logs in and runs the pass that the lobby runs after each login.
    void logInAndScan() {
        logIn();
        MyGameVerManager().loadGameOnDisk();
        untilIdle(kMixedTen);
    }

    void restart() {
        core::dispatch(message::Restart{});
        step();
        logInAndScan();
    }

    /// Until the server has answered for the game, and what the answer started has ended.
    void untilIdle(int gameId) {
        const std::string branch = "tressik_hall_" + std::to_string(gameId);
        until(
            [&] {
                return MyGameVerManager().getGameUpdateInfo(branch) && app().getGameStatus(gameId).getUnzipDiskFile();
            },
            "the game to be idle");
        step();
    }

    /// Each progress that the tile is shown, from now on.
    void followProgress(int gameId) {
        progress.clear();
        app().getGameStatus(gameId).progress.observe(app(), [this](int now, int) { progress.push_back(now); });
    }

    static std::vector<Entry> package(int version, const std::string& extra = "x") {
        return {{"scripts/mixedTen/version", std::to_string(version)}, {"scripts/mixedTen/data.txt", extra}};
    }

    std::string kept(const std::string& name) { return base::joinPath(engine().paths().profile(), "archives/" + name); }

    std::vector<int> progress;
};

TEST_F(HotUpdate, AHallPatchChangesACaptionAtStartUp) {
    const std::string table = *engine().paths().readScript("res/string/lobby.json");
    const std::string changed = base::replaceAll(table, "โปรโมชั่น", "โปรเลย");
    updates().publish("0", 182, 183, {{"scripts/version", "183"}, {"scripts/res/string/lobby.json", changed}});
    reachLobby();
    EXPECT_EQ(app().getHallVersion(), 183);
    const std::string* caption = core::GameString::get("STR_LOBBY_EVENTS");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(*caption, "โปรเลย");
}

TEST_F(HotUpdate, AHallPatchWithAWrongDigestIsLeftAloneAndReported) {
    const base::log::Capture log;
    updates().publish("0", 182, 183, {{"scripts/version", "183"}});
    updates().offer(
        "tressik_hall_0",
        {{"errorCode", 0},
         {"targetVersion", 183},
         {"patchURL", updates().serve("update_182_183.zip", base::zip::pack({{"scripts/version", "183"}})).url},
         {"patchMD5", "0123"}});
    reachLobby();
    EXPECT_EQ(app().getHallVersion(), 182);
    EXPECT_FALSE(base::fileExists(kept("update_182_183.zip")));
    // The server hears the report once the player has a session.
    logIn();
    wait(1s);
    const auto reported = [](const std::string& line) {
        return line.find("GameServer.findBug") != std::string::npos &&
               line.find("downloadHallMD5Error#update_182_183.zip") != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(log.lines(), reported));
}

TEST_F(HotUpdate, APackageComesFromNothingAndABrokenChainIsRebuilt) {
    updates().publish(std::to_string(kMixedTen), 100, 150, package(150));
    logInAndScan();
    EXPECT_FALSE(app().isGameInstalled(kMixedTen));

    // A full package waits for the player's tap on its tile, which opens once its icon is in place.
    app().getGameStatus(kMixedTen).setStatus(GameStatus::NotInstalled);
    followProgress(kMixedTen);
    EXPECT_FALSE(MyGameVerManager().updateGameFromNet(kMixedTen));
    untilIdle(kMixedTen);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_THAT(std::vector(progress.end() - 2, progress.end()), ElementsAre(99, 100));
    EXPECT_EQ(app().getGameCurVersion(kMixedTen), 150);
    EXPECT_TRUE(MyGameVerManager().updateGameFromNet(kMixedTen));

    // A patch downloads as soon as the server names it.
    updates().publish(std::to_string(kMixedTen), 150, 152, package(152, "y"));
    restart();
    EXPECT_EQ(app().getGameCurVersion(kMixedTen), 152);

    // With the unpacked files gone, the kept archives bring the package back, one after the other.
    ASSERT_TRUE(base::removePath(engine().paths().folder(engine::Folder::Update) + "scripts/mixedTen"));
    restart();
    EXPECT_EQ(app().getGameCurVersion(kMixedTen), 152);
    EXPECT_EQ(engine().paths().readScript("mixedTen/data.txt"), "y");
    EXPECT_TRUE(base::fileExists(kept("update_1006_150_152_0.zip")));
    EXPECT_FALSE(base::fileExists(kept("update_1006_100_152_0.zip"))) << "downloaded again, not rebuilt";
}

TEST_F(HotUpdate, EveryBadArchiveIsRefusedAndTheInstalledGameStillPlays) {
    logIn();
    const int installed = app().getGameCurVersion(kDummy);
    const std::vector<Entry> good{{"scripts/dummy/version", std::to_string(installed + 1)}};
    const std::string packed = base::zip::pack(good);
    // 600 MiB is 0x25800000; the headers of a small entry are made to claim it.
    const std::string huge = base::replaceAll(base::zip::pack({good[0], {"b", std::string(5000, 'x')}}),
                                              {"\x88\x13\0\0", 4}, {"\0\0\x80\x25", 4});
    const std::pair<const char*, std::string> refused[] = {
        {"cut download", packed.substr(0, packed.size() / 2)},
        {"corrupt archive", base::replaceAll(packed, "version", "versioN")},
        {"escaping name", base::zip::pack({good[0], {"../x", "x"}})},
        {"link", base::zip::pack({good[0], {.name = "scripts/dummy/x", .bytes = "/etc", .link = true}})},
        {"beyond 512 MiB", huge},
    };
    const std::string name = "update_" + std::to_string(kDummy) + "_" + std::to_string(installed) + "_" +
                             std::to_string(installed + 1) + "_0.zip";
    const auto offer = [&](const std::string& url, const std::string& md5) {
        updates().offer("tressik_hall_1008", {{"errorCode", 0},
                                              {"targetVersion", installed + 1},
                                              {"patchDepend", "0"},
                                              {"patchURL", url},
                                              {"patchMD5", md5}});
        MyGameVerManager().checkGameVerCfg(kDummy);
        step();
        untilIdle(kDummy);
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        const auto archive = updates().serve(name, bytes);
        // A cut download is told by its digest: the server named that of the whole archive.
        offer(archive.url, std::string_view(what) == "cut download" ? base::md5(packed) : archive.md5);
        EXPECT_EQ(app().getGameCurVersion(kDummy), installed);
        EXPECT_EQ(app().getGameStatus(kDummy).getStatus(), GameStatus::Installed);
        EXPECT_TRUE(MyGameVerManager().updateGameFromNet(kDummy));
        EXPECT_TRUE(app().isGameInstalled(kDummy));
        EXPECT_FALSE(base::fileExists(engine().paths().profile() + "/x"));
    }

    const auto archive = updates().serve(name, packed);
    offer(archive.url, "ffff" + archive.md5.substr(4));
    EXPECT_EQ(app().getGameCurVersion(kDummy), installed);
    EXPECT_FALSE(base::fileExists(kept(name)));
}

} // namespace
} // namespace hall
