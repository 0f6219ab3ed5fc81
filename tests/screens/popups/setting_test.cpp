#include "hall/data/game_setting.h"
#include "support/hall_test.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

class SettingTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2500ms);
        tap("btn_setting");
        wait(1s);
    }
};

TEST_F(SettingTest, TheMusicSwitchStoresOffAndFullOn) {
    ASSERT_TRUE(shows("btn_music/img_on"));
    tap("btn_music");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 0.0);
    EXPECT_TRUE(shows("btn_music/img_off"));
    tap("btn_music");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 1.0);
    EXPECT_TRUE(shows("btn_music/img_on"));
    EXPECT_TRUE(shows("btn_effect/img_on"));
}

TEST_F(SettingTest, LoggingOutReturnsToTheLoginFace) {
    tap("btn_logout");
    wait(1s);
    EXPECT_FALSE(shows("btn_logout"));
    EXPECT_TRUE(shows("btn_visitor"));
}

} // namespace
} // namespace screens
