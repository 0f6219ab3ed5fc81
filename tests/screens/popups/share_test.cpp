/*
 * Checks the popup that offers a feat for sharing: its badge and texts, the counters it raises,
 * what it hands to the phone and the ways it closes. Each test opens it with arguments naming the
 * feat, then looks at the screen, at the guest counters in the game settings and at the recorded
 * native calls. Closing by itself and counting both depend on there being a feat to share, so the
 * tests cover empty arguments as well.
 */
#include "strings/share.h"

#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using hall::gameSetting;
using hall::ShareArgs;
using testing::HasSubstr;

/// A logged-in guest whose phone is the test: every native call is written down.
class ShareTest : public support::HallTest {
protected:
    ShareTest() {
        logIn();
        wait(2500ms);
        native.emplace(*this);
    }

    void open(ShareArgs args) {
        hall::windowManager().showWindow(hall::WindowTag::SharePopu, std::move(args));
        wait(1s);
    }

    bool isOpen() { return hall::windowManager().containsWindowByTag(hall::WindowTag::SharePopu); }

    // Optional because it is built only once login is over; the calls made until then stay out of
    // the record.
    std::optional<support::NativeRecorder> native;
};

TEST_F(ShareTest, EachFeatShowsItsBadgeAndCountsAsTheTableSays) {
    struct Case {
        common::StringId content;
        const char* badge;
        int sharesCounted;
        int millionaire;
    };
    // The badge does not decide the count: two of these feats wear share_threeboard, yet one
    // raises the share counter and the other does not.
    const Case cases[]{
        {STR_SHARE_MILLIONAIRE, "share_millionaire", 1, 1},
        {STR_SHARE_THREE_BOARD, "share_threeboard", 1, 0},
        {STR_SHARE_UPGRADE, "share_upgrade", 0, 0},
        {STR_SHARE_MAKHOS, "share_threeboard", 0, 0},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(std::string(kind.content.name()));
        // The counters live in the settings and outlast the popup, so without this the second case
        // would start from the first one's 1.
        gameSetting().setShareTimesGuest(0).setMillionaireGuest(0);
        open({.content = kind.content, .strParam = {"วงไพ่"}});
        EXPECT_TRUE(shows(kind.badge));
        // Nothing has been tapped yet: the count rises when the popup opens, not when the player
        // shares. It goes to the guest's counter, and Facebook's stays at zero.
        EXPECT_EQ(gameSetting().getShareTimesGuest(), kind.sharesCounted);
        EXPECT_EQ(gameSetting().getMillionaireGuest(), kind.millionaire);
        EXPECT_EQ(gameSetting().getShareTimesFb(), 0);
        hall::windowManager().closeWindowByTag(hall::WindowTag::SharePopu);
        wait(1s);
    }
}

TEST_F(ShareTest, TheShareButtonClosesAtOnceAndHandsThePhoneTheFeat) {
    open({.content = STR_SHARE_MILLIONAIRE, .strParam = {"วงไพ่"}});
    EXPECT_THAT(textOf("text_shareContent"), HasSubstr("วงไพ่"));
    tap("btn_facebook");
    step();
    EXPECT_FALSE(isOpen());
    // Guards the reads of the last call below, which need at least one to be there.
    ASSERT_FALSE(native->calls.empty());
    EXPECT_THAT(native->calls.back(), HasSubstr("Share("));
    EXPECT_THAT(native->calls.back(), HasSubstr("millionaire_v1.jpg"));
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("from":"gameShare")"));
}

TEST_F(ShareTest, TheCrossClosesItWithoutSharing) {
    for (ShareArgs args : {ShareArgs{.content = STR_SHARE_MILLIONAIRE, .strParam = {"วงไพ่"}}, ShareArgs{}}) {
        // The name is read before the arguments are moved into the popup on the next line.
        SCOPED_TRACE(std::string(args.content.name()));
        open(std::move(args));
        tap("sharePopuLayout/btn_close");
        wait(1s);
        EXPECT_FALSE(isOpen());
    }
    for (const std::string& call : native->calls)
        EXPECT_THAT(call, testing::Not(HasSubstr("Share(")));
}

TEST_F(ShareTest, LeftAloneItClosesAfterSevenSeconds) {
    open({.content = STR_SHARE_THREE_BOARD, .strParam = {"วงไพ่"}});
    wait(5s);
    EXPECT_TRUE(isOpen());
    // Opening has already taken one second, so the popup was still there at six seconds and is
    // looked for again at eight, with the seven in between.
    wait(2s);
    EXPECT_FALSE(isOpen());
}

TEST_F(ShareTest, ALevelUpShowsItsRewardAndTheChipsStandAloneWithoutProps) {
    open({.content = STR_SHARE_UPGRADE, .strParam = {12}, .reward = hall::LevelReward{.chips = 5000, .props = 3}});
    EXPECT_TRUE(shows("share_bgOuter"));
    EXPECT_FALSE(shows("share_bgInner"));
    expect("text_addChip", "+5,000");
    expect("text_addExpression", "+3");
    hall::windowManager().closeWindowByTag(hall::WindowTag::SharePopu);
    wait(1s);

    open({.content = STR_SHARE_UPGRADE, .strParam = {13}, .reward = hall::LevelReward{.chips = 5000, .props = 0}});
    EXPECT_TRUE(shows("view_chip"));
    EXPECT_FALSE(shows("view_expression"));
    // With the props hidden, the chips' view moves to x 0 instead of keeping its place beside
    // them.
    EXPECT_EQ(find("view_chip").getPos().x, 0);
}

TEST_F(ShareTest, WithNothingToShareItCountsNothingAndStaysOpen) {
    open({});
    // With the second spent on opening this makes nine, well past the seven after which a popup
    // with a feat closes.
    wait(8s);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(gameSetting().getShareTimesGuest(), 0);
    tapAt({20, 20});
    wait(1s);
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace screens
