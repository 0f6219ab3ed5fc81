#include "base/files.h"
#include "base/random.h"
#include "base/zip.h"
#include "drive/hall_driver.h"
#include "engine/io.h"
#include "hall/data/game_setting.h"
#include "hall/shell/app.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/modules/updates.h"
#include "sandbox/server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

namespace hall {
namespace {

using std::chrono::microseconds;

constexpr int kMixedTen = 1006;

/// How often the kill loops kill: a few in the tests, `KILLS=100` for the long form.
int killCount() {
    const char* kills = std::getenv("KILLS");
    return kills ? std::atoi(kills) : 10;
}

/// Runs the work in a child process and kills it with SIGKILL after the delay. True when it died of the kill, and not
/// by finishing first.
bool killedDuring(const std::function<void()>& work, microseconds delay) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

microseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
}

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

/// An update of the game at `version`: every file says which version it belongs to.
std::string patchOf(int version) {
    const std::string tag = std::to_string(version);
    std::vector<base::zip::Entry> entries{{"scripts/mixedTen/version", tag}};
    for (int file = 0; file < 40; ++file)
        entries.push_back({"scripts/mixedTen/part" + std::to_string(file), std::string(20'000, 'p') + tag});
    return base::zip::pack(entries);
}

/// The version that the update folder holds, once every file agrees on it; -1 when they do not.
int versionIn(const std::string& updates) {
    const std::string version = base::readFile(updates + "scripts/mixedTen/version").value_or("");
    for (int file = 0; file < 40; ++file) {
        const auto part = base::readFile(updates + "scripts/mixedTen/part" + std::to_string(file));
        if (!part || !part->ends_with(version))
            return -1;
    }
    return std::atoi(version.c_str());
}

// Each kill comes at a random moment of the unpacking; the start after it finds the old version or the new, whole.
TEST(KilledUnpacking, EveryStartAfterAKillFindsOneWholeVersion) {
    const base::TempFolder profile;
    const app::Launch launch{.engine = {.platform = engine::Platform::Android, .profile = profile.path()}};
    const std::string updates = engine::Paths(profile.path()).folder(engine::Folder::Update);
    ASSERT_TRUE(base::writeFile(profile / "first.zip", patchOf(100)));
    ASSERT_TRUE(base::zip::unpack(profile / "first.zip", updates));
    const base::TempFolder scratch;
    ASSERT_TRUE(base::writeFile(scratch / "timed.zip", patchOf(1)));
    const microseconds unpacking = timeOf([&] { base::zip::unpack(scratch / "timed.zip", scratch / "out/"); });

    base::Random random(7);
    int installed = 100;
    int killedMidWay = 0;
    for (int kill = 0; kill < killCount(); ++kill) {
        const std::string archive = profile / "update.zip";
        ASSERT_TRUE(base::writeFile(archive, patchOf(installed + 1)));
        const microseconds delay(random.between64(0, unpacking.count()));
        killedMidWay += killedDuring([&] { base::zip::unpack(archive, updates); }, delay) ? 1 : 0;

        const engine::Paths next(profile.path()); // the next start puts the update folder in order first
        const int found = versionIn(updates);
        ASSERT_TRUE(found == installed || found == installed + 1) << "kill " << kill << " left version " << found;
        installed = found;
    }
    std::cout << killedMidWay << " of " << killCount() << " kills came before the unpacking ended\n";
    EXPECT_GT(killedMidWay, 0) << "every kill came too late";

    drive::HallDriver last(launch);
    last.logIn();
    EXPECT_EQ(last.engine().paths().readScript("mixedTen/version"), std::to_string(installed));
}

/// A player who keeps switching the music and the sound in the settings, each time closing the popup, which saves.
std::string switchingScript(int rounds) {
    std::string script = "until btn_visitor\ntap btn_visitor\nuntil btn_setting\n";
    for (int round = 0; round < rounds; ++round)
        script += "tap btn_setting\nuntil btn_music\nwait 1000\ntap btn_music\ntap btn_effect\nback\nwait 1500\n";
    return script;
}

/// Becomes the driver program beside this one, on the profile, with the script.
void becomeDriver(const std::string& profile, const std::string& script) {
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "wongphai-drive";
    ::execl(driver.c_str(), driver.c_str(), "--profile", profile.c_str(), script.c_str(), nullptr);
    std::_Exit(127);
}

bool damagedFilesIn(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".damaged")
            return true;
    return false;
}

// The program itself is killed at random moments while it logs in and saves its settings, over and over; each next
// start logs in on what one save or another left, and nothing is set aside as damaged.
TEST(KilledSaving, EveryStartAfterAKillLogsInOnSavedData) {
    const base::TempFolder profile;
    const base::TempFolder scripts;
    const std::string script = scripts / "switching.drive";
    ASSERT_TRUE(base::writeFile(script, switchingScript(6)));
    const app::Launch launch{.engine = {.profile = profile.path()}};

    // How long a whole run takes, which the kills then fall within.
    microseconds running{};
    const pid_t child = ::fork();
    if (child == 0)
        becomeDriver(profile.path(), script);
    running = timeOf([&] {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the script fails on its own";
    });

    base::Random random(9);
    int killedMidWay = 0;
    for (int kill = 0; kill < killCount(); ++kill) {
        const microseconds delay(random.between64(0, running.count()));
        killedMidWay += killedDuring([&] { becomeDriver(profile.path(), script); }, delay) ? 1 : 0;

        drive::HallDriver next(launch);
        next.logIn();
        // As it was at the first start, or as one of the taps left it.
        const double music = gameSetting().getMusicVolume();
        EXPECT_TRUE(music == GameSetting::kDefaultVolume || music == 0 || music == 1)
            << "kill " << kill << ": music at " << music;
        ASSERT_FALSE(damagedFilesIn(profile.path())) << "kill " << kill << " damaged a saved file";
    }
    std::cout << killedMidWay << " of " << killCount() << " kills came before the run ended\n";
    EXPECT_GT(killedMidWay, 0) << "every kill came too late";
}

} // namespace
} // namespace hall
