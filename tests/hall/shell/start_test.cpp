/*
 * Starts whole halls and checks the way from the load screen to the lobby, the settings file, what
 * survives a restart, and the error screen. Time is driven by the tests through step and wait, and
 * servers are silenced to hold a start at the load screen. Tests of a restart run two drivers one
 * after the other over one profile folder, while those of the error screen raise a fault inside
 * the running program and then tap its button.
 */
#include "app/hall.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/system.h"
#include "engine/audio.h"
#include "engine/io.h"
#include "hall/data/game_setting.h"
#include "hall/data/lobby_game.h"
#include "hall/net/web_answer.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/error_screen.h"
#include "hall/shell/load_controller.h"
#include "phone/native_protocol.h"
#include "strings/lobby.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using testing::HasSubstr;
using testing::Not;

class StartOnPlatform : public support::HallTest, public testing::WithParamInterface<engine::Platform> {
protected:
    // GetParam is static, so it can be used here although the base that provides it is built after
    // HallTest.
    StartOnPlatform() : HallTest({.engine = {.platform = GetParam()}}) {}
};

TEST_P(StartOnPlatform, TheLoadScreenLeadsToTheLobbyWhereATapLogsAGuestIn) {
    step();
    EXPECT_EQ(StateChange::currentState(), States::Load);
    EXPECT_TRUE(shows("img_progressBg"));

    // Logging in goes on from the load screen by way of the lobby.
    logIn();
    EXPECT_GT(MyUserData().getId(), 0);
    EXPECT_EQ(sandboxServer().player(), MyUserData().getId());
    // Android plays the ogg file, the other two platforms the mp3.
    EXPECT_EQ(engine().audio().music(), GetParam() == engine::Platform::Android ? "ogg/hall.ogg" : "mp3/hall.mp3");
}

INSTANTIATE_TEST_SUITE_P(Each, StartOnPlatform,
                         testing::Values(engine::Platform::Android, engine::Platform::Ios, engine::Platform::Desktop));

// Belongs to the suite instantiated above and so runs on all three platforms as well.
TEST_P(StartOnPlatform, AnUpdateServerThatNeverAnswersHoldsTheStartForEighteenSeconds) {
    sandboxServer().faults.silence(sandbox::Service::Update);
    // Just short of the eighteen seconds the load screen is still up, and the back key does not
    // cut the wait short. The lobby then has to come within the next 300 ms.
    wait(17'900ms);
    back();
    EXPECT_EQ(StateChange::currentState(), States::Load);
    waitFor(States::Lobby, 300ms);
    logIn();
}

TEST(SeedTest, IsTheEndOfTheTimeBackwards) {
    // The last six digits are read in reverse: 000123 becomes 321000, and 000000 becomes 0.
    EXPECT_EQ(::app::seedAt(1'700'000'123), 321'000U);
    EXPECT_EQ(::app::seedAt(1'700'000'000), 0U);
}

using StartTest = support::HallTest;

TEST_F(StartTest, TheLoadScreenShowsTheHallsDownload) {
    // Without an answer the start stays on the load screen, whose parts are examined here.
    sandboxServer().faults.silence(sandbox::Service::Update);
    step();
    EXPECT_EQ(find("img_progress").getSize().width, 20);
    EXPECT_FALSE(shows("img_updateBg"));

    // The setters reach the screen at once, with no step between. At 50 percent the bar has grown
    // from 20 to 210, and a million bytes count as one MB, so 5,240,000 reads as 5.2.
    app().getGameStatus(kHallStatusId).setProgress(50).setTotalSize(5'240'000).setSpeed(77);
    EXPECT_EQ(find("img_progress").getSize().width, 210);
    EXPECT_THAT(textOf("text_size"), HasSubstr("5.2 MB"));
    EXPECT_THAT(textOf("text_speed"), HasSubstr("77 KB/s"));
}

TEST(DownloadTextTest, SaysKilobytesBelowAMegabyteAndMegabytesFromThere) {
    EXPECT_EQ(downloadSizeText(0), "0 KB");
    EXPECT_EQ(downloadSizeText(4'096), "4 KB");
    // The largest value here that is still given in KB; from a million on there is one decimal,
    // rounded, so 73.46 becomes 73.5.
    EXPECT_EQ(downloadSizeText(999'499), "999 KB");
    EXPECT_EQ(downloadSizeText(1'000'000), "1.0 MB");
    EXPECT_EQ(downloadSizeText(73'460'000), "73.5 MB");
    EXPECT_EQ(downloadSpeedText(250), "250 KB/s");
}

TEST_F(StartTest, TheHallsVersionIsDataThatAPatchReplaces) {
    EXPECT_EQ(app().getHallVersion(), 182);
    // The second call sees the new file without a restart, so the version must not be kept from
    // the first call.
    base::writeFile(engine().paths().folder(engine::Folder::Update) + "scripts/version", "183");
    EXPECT_EQ(app().getHallVersion(), 183);
}

TEST(ConfigTest, AFileThatNamesAServerLeavesTheSandboxOutAndABadOneIsNamedWithItsKey) {
    const base::TempFolder folder;
    const std::string file = folder / "config.json";
    base::writeFile(file, R"({"server": "http://127.0.0.1:1"})");
    {
        // The lobby is reached although the configured address is not the sandbox. Asking the
        // driver for a sandbox server then throws, because none was started.
        drive::HallDriver game({.config = file});
        game.reachLobby();
        EXPECT_EQ(settings().loginUrl, "http://127.0.0.1:1/login");
        EXPECT_THROW(game.sandboxServer(), drive::Failure);
    }
    base::writeFile(file, R"({"LOCAL_NET": "yes"})");
    // The constructor itself throws, and the message puts the file's name before the key.
    EXPECT_THAT([&] { drive::HallDriver({.config = file}); },
                testing::ThrowsMessage<SettingsError>(HasSubstr(R"(config.json: "LOCAL_NET")")));
}

TEST(ConfigTest, AFileThatIsNoSettingsFileIsRefusedWithItsName) {
    const base::TempFolder folder;
    base::writeFile(folder / "empty.json", "");
    base::writeFile(folder / "blank.json", " \n\t \r\n");
    // The text alone fills 1 MiB, so the JSON around it takes the file over the limit.
    base::writeFile(folder / "huge.json", R"({"appName": ")" + std::string(std::size_t{1} << 20, 'x') + R"("})");
    // Ends inside a key, after 46 bytes, and the message gives that length.
    base::writeFile(folder / "cut.json", R"({"appName": "Wong Phai", "versionCode": 12, "p)");
    base::makeFolders(folder / "folder.json");
    const std::pair<std::string, std::string> cases[] = {
        {"empty.json", "empty.json: is empty"},
        {"blank.json", "blank.json: is empty"},
        {"huge.json", "huge.json: is larger than 1 MiB"},
        {"cut.json", "cut.json: not a JSON object: the JSON ends after 46 bytes"},
        {"folder.json", "folder.json: is a folder"},
        {"none.json", "none.json: cannot be read"},
    };
    for (const auto& [file, said] : cases) {
        hall::Settings settings;
        EXPECT_THAT([&] { app::readSettingsFile(settings, folder / file); },
                    testing::ThrowsMessage<SettingsError>(HasSubstr(said)));
    }
}

TEST(RelaunchTest, TheAccountAndTheSettingsSurvive) {
    const base::TempFolder profile;
    int id = 0;
    {
        // The scope ends the first hall before the second opens the same profile.
        drive::HallDriver first({.engine = {.profile = profile.path()}});
        first.logIn();
        id = MyUserData().getId();
        first.server("chips 123456");
        // The value 0.25 is exact in binary, so the volume can be compared for equality after
        // being saved and read.
        gameSetting().setMusicVolume(0.25).save();
    }
    drive::HallDriver second({.engine = {.seed = 2, .profile = profile.path()}});
    second.logIn();
    EXPECT_EQ(MyUserData().getId(), id);
    EXPECT_EQ(MyUserData().getMoney(), 123456);
    EXPECT_EQ(second.engine().audio().getMusicVolume(), 0.25F);
}

// The protected store holds the login. Once it is damaged, a guest still comes back as himself through the copy of his
// device id, and is told nothing; one whose copy is gone too is a new guest, and hears that the saved login is lost.
TEST(RelaunchTest, ADamagedProtectedStoreIsToldOnlyWhenTheLoginDoesNotComeBack) {
    for (const bool copyLost : {false, true}) {
        SCOPED_TRACE(copyLost ? "the copy lost too" : "the copy kept");
        const base::TempFolder profile;
        int id = 0;
        {
            drive::HallDriver first({.engine = {.profile = profile.path()}});
            first.logIn();
            id = MyUserData().getId();
            EXPECT_FALSE(first.shows("AlarmTip"));
        }
        // Overwrites the store with random bytes while no hall is running, so nothing can write
        // the good content back.
        base::writeFile(profile / "dict/secrets", base::secureRandomBytes(300));
        if (copyLost)
            base::removePath(profile / "dict/device");
        drive::HallDriver second({.engine = {.seed = 2, .profile = profile.path()}});
        second.reachLobby();
        EXPECT_EQ(second.shows("AlarmTip", STR_SAVED_LOGIN_UNREADABLE.text()), copyLost);
        second.logIn();
        // The same id is expected exactly when the copy was kept.
        EXPECT_EQ(MyUserData().getId() == id, !copyLost);
        // In both cases the unreadable store is set aside under another name and not lost.
        EXPECT_TRUE(base::fileExists(profile / "dict/secrets.damaged"));
    }
}

class ErrorScreenTest : public support::HallTest {
protected:
    ErrorScreenTest() { allowErrorScreen(); }

    void failWith(const std::string& text) {
        // Thrown from a delayed call, the exception arises inside the running program and not in
        // the test's own code. The 50 ms leave room for the 10 ms delay.
        app().later(10ms, [text] { throw std::runtime_error(text); });
        wait(50ms);
    }

    void tapRestart() {
        tap("confirm");
        // An empty fault means that the restart itself went through.
        EXPECT_EQ(program().fault(), "");
    }

    // Reads what the hall last passed to the phone under this key. A call that was never made also
    // gives an empty text.
    std::string parameterOf(std::string_view key) {
        return engine().io().stores.getString(key, phone::parameterKey(key)).value_or("");
    }

    base::log::Capture log;
};

TEST_F(ErrorScreenTest, AFaultShowsTheErrorAndTheButtonStartsAHallWithNothingLeftOfTheLast) {
    reachLobby();
    const auto census = [] {
        return std::tuple(core::liveObjectCount(), core::System::getDrawingNum(), core::System::getAnimNum());
    };
    // Taken before the login, so that it can be compared with the lobby of the restarted hall,
    // where nobody is logged in either.
    const auto inFirstLobby = census();
    logIn();
    const std::string session = MyUserData().getSessionId();

    // The session id is put into the message on purpose: further down it must appear neither on
    // the page, nor in the report, nor in the stored script error.
    failWith("no card for " + session);
    ASSERT_TRUE(shows("errorLog"));
    EXPECT_THAT(textOf("errorLog"), HasSubstr("no card for"));
    EXPECT_TRUE(shows("text_advice")) << "the player is told in Thai what to do";
    EXPECT_FALSE(shows("img_error"));
    EXPECT_FALSE(engine().audio().isMusicPlaying());
    EXPECT_FALSE(sandboxServer().hall.isOnline(sandboxServer().player()));
    EXPECT_THAT(parameterOf("ReportLuaError"), testing::AllOf(HasSubstr("no card"), HasSubstr("附加信息")));
    EXPECT_THAT(textOf("errorLog") + parameterOf("ReportLuaError") + core::System::getScriptError(),
                Not(HasSubstr(session)));
    EXPECT_THAT(core::System::getScriptError(), HasSubstr("no card for"));
    // An unknown fault must not cost the player the update folder.
    EXPECT_EQ(parameterOf("deleteFile"), "");

    // The page has to stand whatever the phone does.
    send(engine::input::Pause{});
    send(engine::input::Resume{});
    back();
    wait(30s);

    tapRestart();
    step();
    EXPECT_EQ(StateChange::currentState(), States::Load);
    reachLobby();
    // Equal counts of objects, drawings and animations show that the first hall left nothing
    // alive; the id of 0 shows that its login is forgotten too.
    EXPECT_EQ(census(), inFirstLobby);
    EXPECT_EQ(MyUserData().getId(), 0);
    logIn();
}

TEST_F(ErrorScreenTest, AFaultInAnAnswerOrInABrokenPatchEndsThereToo) {
    reachLobby();
    // The exception has an empty message, so there is no text to show and the picture takes its
    // place.
    onAnswer(app(), WebCommand::LOGIN_PHP, [](const WebAnswer&) { throw std::runtime_error(""); });
    tap("btn_visitor");
    wait(2s);
    EXPECT_TRUE(shows("img_error"));
    EXPECT_FALSE(shows("errorLog"));
    EXPECT_FALSE(shows("text_advice")) << "the picture says it";

    const std::string layout =
        engine().paths().folder(engine::Folder::Update) + "scripts/view/kScreen_960_640/loadLayout.xml";
    // The update folder overrides the layout of the load screen, so this broken file stops the
    // next start, and the fault names it.
    base::writeFile(layout, "<View");
    tap("confirm");
    step();
    EXPECT_THAT(program().fault(), HasSubstr("loadLayout"));

    // With the file gone, the same button starts the hall again.
    base::removePath(layout);
    tapRestart();
    logIn();
}

TEST_F(ErrorScreenTest, AKnownFaultOfAPatchDeletesTheUpdateFolder) {
    // None of the three matches: the first lacks the line number, the second has a line break
    // within the message, the third names another source file.
    EXPECT_FALSE(isKnownPatchError("game_tab.cpp: no object for playRecord"));
    EXPECT_FALSE(isKnownPatchError("game_tab.cpp:88: no object for\nplayRecord"));
    EXPECT_FALSE(isKnownPatchError("platform.cpp:88: no object for playRecord"));

    reachLobby();
    // The known text is also found behind a longer path, and the phone is asked to delete the
    // update folder.
    failWith("in src/screens/lobby/game_tab.cpp:88: no object for playRecord");
    EXPECT_EQ(parameterOf("deleteFile"), R"({"type":"update"})");
    tapRestart();
}

} // namespace
} // namespace hall
