#include "base/files.h"
#include "base/zip.h"
#include "drive/hall_driver.h"
#include "engine/io.h"
#include "hall/shell/app.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/modules/updates.h"
#include "sandbox/server.h"

#include <gtest/gtest.h>

#include <csignal>

namespace hall {
namespace {

constexpr int kMixedTen = 1006;

/// A phone whose app is killed while it unpacks an update of an installed game, and then started again.
TEST(KilledUnpacking, TheNextStartPlaysTheInstalledVersion) {
    const base::TempFolder profile;
    const app::Launch launch{.engine = {.platform = engine::Platform::Android, .profile = profile.path()}};
    std::string updates;
    {
        drive::HallDriver first(launch);
        updates = first.engine().paths().folder(engine::Folder::Update);
    }
    // Installed as an earlier unpacking left it.
    ASSERT_TRUE(base::makeFolders(updates + "scripts/mixedTen"));
    ASSERT_TRUE(base::writeFile(updates + "scripts/mixedTen/version", "150"));
    ASSERT_TRUE(base::writeFile(updates + "scripts/mixedTen/data.txt", "old"));

    std::vector<base::zip::Entry> patch{{"scripts/mixedTen/version", "152"}, {"scripts/mixedTen/data.txt", "new"}};
    for (int file = 0; file < 20; ++file)
        patch.push_back({"scripts/mixedTen/part" + std::to_string(file), std::string(10'000, 'p')});
    const std::string archive = profile / "update_1006_150_152_0.zip";
    ASSERT_TRUE(base::writeFile(archive, base::zip::pack(patch)));

    // Killed half way through, as the phone unpacks into the update folder.
    const auto dieHalfWay = [](double done) { return done < 0.5 || std::raise(SIGKILL) == 0; };
    EXPECT_EXIT(base::zip::unpack(archive, updates, {.progress = dieHalfWay}), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(base::folderExists(updates.substr(0, updates.size() - 1) + ".unpacking")) << "not killed mid-way";

    drive::HallDriver next(launch);
    // The server still lists the package at the installed version.
    next.sandboxServer().module<sandbox::Updates>().publish("1006", 100, 150, {{"scripts/mixedTen/version", "150"}});
    next.logIn();
    MyGameVerManager().loadGameOnDisk();
    next.step();
    EXPECT_TRUE(app().isGameInstalled(kMixedTen));
    EXPECT_EQ(app().getGameCurVersion(kMixedTen), 150);
    EXPECT_EQ(next.engine().paths().readScript("mixedTen/data.txt"), "old");
    EXPECT_FALSE(base::fileExists(updates + "scripts/mixedTen/part0"));
    EXPECT_FALSE(base::folderExists(updates.substr(0, updates.size() - 1) + ".unpacking"));
}

} // namespace
} // namespace hall
