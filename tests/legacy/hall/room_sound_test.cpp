/*
 * Tests the sound settings shown in a room and a popup that frames a web page. The room cases set
 * the game type, open the window, and follow a tap through to the stored volume, the chosen voice
 * or the state of a dialect's sound pack. A pack that is absent must be downloaded and unpacked
 * before its dialect can be chosen, so those cases slow down or fail the sandbox's file server.
 * The web page cases run on two platforms, because closing differs between them.
 */
#include "app/hall.h"
#include "base/files.h"
#include "core/engine_io.h"
#include "hall/data/game_setting.h"
#include "hall/data/room_state.h"
#include "hall/net/php_manager.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/room_sound/room_setting.h"
#include "screens/popups/notice.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/slider.h"

namespace legacy {
namespace {

using hall::windowManager;

class RoomSettingTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        linkRoomSound();
    }

    void open(MahjongGame game) {
        // The game type comes first, because it decides which dialect the window offers when it
        // opens.
        hall::G_RoomCfg().setGameType(static_cast<int>(game));
        windowManager().showWindow(kRoomSetting);
        wait(1s);
    }

    std::string buttonFile(std::string_view name) { return dynamic_cast<ui::Button&>(find(name)).getFile().file; }

    static constexpr const char* kChosen = "popu/room/roomSetting/select_btn.png";
};

TEST_F(RoomSettingTest, TheEndsOfASliderSetSilenceAndFullVolumeAndASlideTheExactShare) {
    // Set before opening, since the slider takes its position from the stored volume.
    hall::gameSetting().setSoundVolume(0.5);
    open(MahjongGame::GBMJ);
    auto& effect = dynamic_cast<ui::Slider&>(find("effect_view/slider"));
    EXPECT_DOUBLE_EQ(effect.getProgress(), 0.5);
    tap("effect_view/min");
    EXPECT_EQ(hall::gameSetting().getSoundVolume(), 0.0);
    EXPECT_EQ(effect.getProgress(), 0.0);
    tap("music_view/max");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 1.0);
    EXPECT_EQ(dynamic_cast<ui::Slider&>(find("music_view/slider")).getProgress(), 1.0);
}

TEST_F(RoomSettingTest, ATableWithoutADialectSpeaksMandarinOnly) {
    open(MahjongGame::GBMJ);
    EXPECT_EQ(textOf("left_text"), "");
    EXPECT_EQ(textOf("right_text"), "普通话");
    EXPECT_EQ(buttonFile("right_btn"), kChosen);
    // The left side has no dialect for this game, so the tap changes neither the button nor the
    // stored voice.
    tap("left_btn");
    EXPECT_EQ(buttonFile("right_btn"), kChosen);
    EXPECT_EQ(VoiceSetting::getSoundType(), SoundType::Common);
}

TEST_F(RoomSettingTest, AnAbsentPackIsDownloadedAndUnpackedBeforeItsDialectCanBeChosen) {
    core::service<hall::PhpManager>().setGdmjCanUse(static_cast<int>(PackState::Absent));
    // The three second delay keeps the download under way long enough for the second tap to meet
    // it.
    server("delay files 3000");
    open(MahjongGame::GDMJ);
    EXPECT_EQ(textOf("left_text"), "广东话");
    // Takes away any notice that is already there, so that the next read gives only the one caused
    // by the tap.
    screens::takeNotice(*this);
    tap("left_btn");
    EXPECT_EQ(screens::takeNotice(*this), "开始下载广东声音");
    EXPECT_EQ(packState(SoundType::GDMJ), PackState::Downloading);
    tap("left_btn");
    EXPECT_EQ(screens::takeNotice(*this), "广东声音正在下载中，请稍后");
    EXPECT_NE(buttonFile("left_btn"), kChosen);
    // Longer than the delay, which leaves time for unpacking. The pack counts as usable only then.
    wait(4s);
    EXPECT_EQ(packState(SoundType::GDMJ), PackState::Usable);
    EXPECT_TRUE(base::fileExists(core::engineIo().paths.folder(engine::Folder::Update) + "audio/gdmj/voices.txt"));
    // The end of the download chooses nothing by itself; the player has to tap the dialect again.
    tap("left_btn");
    EXPECT_EQ(buttonFile("left_btn"), kChosen);
    EXPECT_EQ(VoiceSetting::getSoundType(), SoundType::GDMJ);
    EXPECT_EQ(VoiceSetting::getGdmjSoundType(), SoundType::GDMJ);
    // Going back to Mandarin resets both the general voice and the one kept for this game.
    tap("right_btn");
    EXPECT_EQ(VoiceSetting::getSoundType(), SoundType::Common);
    EXPECT_EQ(VoiceSetting::getGdmjSoundType(), SoundType::Common);
}

TEST_F(RoomSettingTest, AFailedDownloadLeavesThePackAbsentSoThatItCanBeAskedForAgain) {
    core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(PackState::Absent));
    server("fail files");
    open(MahjongGame::SHMJ);
    tap("left_btn");
    wait(2s);
    // Were the state to stay at `Downloading`, the next tap would only be told to wait.
    EXPECT_EQ(packState(SoundType::SHMJ), PackState::Absent);
    screens::takeNotice(*this);
    tap("left_btn");
    EXPECT_EQ(screens::takeNotice(*this), "开始下载上海声音");
}

TEST_F(RoomSettingTest, AStoredDialectIsChosenAgainOnOpeningOrItsPackFetched) {
    VoiceSetting::setSoundType(SoundType::SHMJ);
    core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(PackState::Usable));
    open(MahjongGame::SHMJ);
    EXPECT_EQ(buttonFile("left_btn"), kChosen);
    tap("close_btn");
    wait(1s);

    // The stored voice is still Shanghai while its pack is now gone. Opening alone starts the
    // download, with no tap, and until it ends neither side is marked as chosen.
    core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(PackState::Absent));
    server("delay files 3000");
    open(MahjongGame::SHMJ);
    EXPECT_EQ(packState(SoundType::SHMJ), PackState::Downloading);
    EXPECT_NE(buttonFile("left_btn"), kChosen);
    EXPECT_NE(buttonFile("right_btn"), kChosen);
}

class UserRuleTest : public support::HallTest {
protected:
    // The platform is handed to the base constructor, because the engine needs it before `SetUp`
    // logs in.
    explicit UserRuleTest(engine::Platform platform = engine::Platform::Android)
        : HallTest({.engine = {.platform = platform}}) {}

    void SetUp() override {
        logIn();
        wait(2s);
        hall().phone().setOutcome("succeed");
        linkRoomSound();
        windowManager().showWindow(kUserRulePopu, {.title = "ข้อตกลงการใช้งาน", .url = "https://pages/terms"});
        wait(1s);
    }

    bool isOpen() const { return windowManager().containsWindowByTag(kUserRulePopu) != nullptr; }
};

TEST_F(UserRuleTest, OnAndroidTheFrameWaitsForThePageToClose) {
    EXPECT_EQ(textOf("text_title"), "ข้อตกลงการใช้งาน");
    // The flag is raised while the web page lies over the hall and must drop as soon as closing is
    // asked for.
    EXPECT_TRUE(hall::gameSetting().getIsSecondScene());
    tap("btn_back");
    EXPECT_FALSE(hall::gameSetting().getIsSecondScene());
    EXPECT_TRUE(isOpen()); // until the phone says the page has gone
    wait(1s);
    EXPECT_FALSE(isOpen());
}

class UserRuleOnIosTest : public UserRuleTest {
protected:
    // `TEST_F` builds its fixture without arguments, so a class of its own passes the other
    // platform on.
    UserRuleOnIosTest() : UserRuleTest(engine::Platform::Ios) {}
};

TEST_F(UserRuleOnIosTest, OffAndroidTheFrameClosesAtOnce) {
    back();
    // A single step is enough here, whereas Android needs the phone's answer first.
    step();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(hall::gameSetting().getIsSecondScene());
}

} // namespace
} // namespace legacy
