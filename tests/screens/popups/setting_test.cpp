/*
 * Exercises the settings popup over the lobby: the sound switches, the spacing of its rows and
 * panel, logging out, and the rows that hand over to the phone. SetUp logs in and opens the popup
 * by its lobby button, so each test starts with it on screen. The layout tests compare rectangles
 * of named nodes, while the last test records the native calls and checks which taps close the
 * popup.
 */
#include "hall/data/game_setting.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

#include <algorithm>
#include <vector>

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
    // The switch writes the two ends of the range exactly, so off and on can be compared without a
    // tolerance.
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 0.0);
    EXPECT_TRUE(shows("btn_music/img_off"));
    tap("btn_music");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 1.0);
    EXPECT_TRUE(shows("btn_music/img_on"));
    // The effect switch keeps its own state; turning the music off and on leaves it alone.
    EXPECT_TRUE(shows("btn_effect/img_on"));
}

// The rows of switches and buttons keep one even rhythm inside the inner panel, none pressed against the next.
TEST_F(SettingTest, TheRowsStandEvenlyApartInsideTheirPanel) {
    const core::Rect panel = hall::restingRect(find("img_bottom"));
    // The names must run from top to bottom, because each gap is measured from the foot of the
    // control before. A control added to the panel has to be put in at its place here, or the gap
    // around it counts as uneven.
    for (const auto& column : {std::vector<const char*>{"btn_music", "btn_follow", "btn_about"},
                               std::vector<const char*>{"img_shake", "btn_effect", "btn_score", "btn_more"}}) {
        std::vector<float> gaps;
        for (std::size_t k = 0; k < column.size(); ++k) {
            SCOPED_TRACE(column[k]);
            const core::Rect control = hall::restingRect(find(column[k]));
            EXPECT_GE(control.y, panel.y + 6);
            EXPECT_LE(control.bottom(), panel.bottom() - 6);
            if (k > 0)
                gaps.push_back(control.y - hall::restingRect(find(column[k - 1])).bottom());
        }
        // Both columns have at least three controls, so there are gaps to compare and the
        // iterators can be read. Gaps of 10, 12 and 15 pass with a spread of 5; 10 and 16 would
        // not.
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_GE(*least, 8) << column.front() << ": a control against the next";
        EXPECT_LE(*most - *least, 5) << column.front() << ": an uneven rhythm";
    }
}

// The inner panel is a box of its own: clear of the head above it, and far enough above the dialog's foot that
// its lower edge shows on the plum rather than running into the gold frame.
TEST_F(SettingTest, TheInnerPanelStandsClearOfTheHeadAndTheFrame) {
    const core::Rect dialog = hall::restingRect(find("img_popuBg"));
    const core::Rect inner = hall::restingRect(find("img_bottom"));
    EXPECT_GE(inner.y, hall::restingRect(find("btn_portrait")).bottom() + 4) << "the head runs into the panel";
    EXPECT_GE(inner.y, hall::restingRect(find("btn_logout")).bottom() + 4);
    // Heights grow downwards, so the dialog's bottom is the larger number and the difference is
    // the strip left under the panel.
    EXPECT_GE(dialog.bottom() - inner.bottom(), 40) << "the panel runs into the foot of the frame";
    EXPECT_GE(inner.x - dialog.x, 30);
    EXPECT_GE(dialog.right() - inner.right(), 30);
}

TEST_F(SettingTest, LoggingOutReturnsToTheLoginFace) {
    tap("btn_logout");
    wait(1s);
    EXPECT_FALSE(shows("btn_logout"));
    EXPECT_TRUE(shows("btn_visitor"));
}

TEST_F(SettingTest, TheRowsHandOverToThePhone) {
    // Made after SetUp, so the calls of login and of opening the popup do not enter the counts.
    support::NativeRecorder native(*this);
    tap("btn_score");
    wait(500ms);
    EXPECT_EQ(native.count("Score("), 1);
    EXPECT_TRUE(shows("btn_score")); // rating keeps the popup open
    tap("btn_about");
    tap("btn_more");
    wait(1s);
    // Both rows were tapped before the wait, and together they must ask for the advertisement
    // once, not twice.
    EXPECT_EQ(native.count("ShowAd({\"isFloat\":false})"), 1) << ::testing::PrintToString(native.calls);
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::SettingPopu));

    tap("btn_setting");
    wait(1s);
    tap("btn_follow");
    // The popup has to be gone before time passes, while the call to the phone is given half a
    // second to arrive.
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::SettingPopu)); // at once
    wait(500ms);
    // Asserted rather than expected, because the next line reads the last call, which an empty
    // list does not have.
    ASSERT_EQ(native.count("OpenLink("), 1) << ::testing::PrintToString(native.calls);
    EXPECT_NE(native.calls.back().find("/pages/fans/dummy"), std::string::npos) << native.calls.back();
}

} // namespace
} // namespace screens
