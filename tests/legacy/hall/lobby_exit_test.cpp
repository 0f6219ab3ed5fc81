/*
 * Checks the lobby's exit popup: which buttons its arguments bring up, how it closes and which
 * function runs. Each test shows it with its texts and callbacks, then taps a button or lets time
 * pass, and counts the calls. Confirm closes the window at once and then runs its function; cancel
 * and the cross close with an animation and run nothing. A popup asked to disappear by itself does
 * so after three seconds, also without confirming.
 */
#include "hall/shell/window_manager.h"
#include "legacy/hall/exit/lobby_exit_popu.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

class LobbyExitTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        linkLobbyExit();
    }

    bool isOpen() const { return windowManager().containsWindowByTag(kLobbyExitPopu) != nullptr; }

    // The callbacks are bound to this object, which as a fixture member outlasts the locals of a
    // test.
    core::Object owner;
};

TEST_F(LobbyExitTest, WithoutCancelOrCloseOnlyTheCentredConfirmShowsAndItClosesBeforeItsFunctionRuns) {
    // Starts true, so it can turn false only if the function ran and found the button gone.
    bool openWhenRun = true;
    int ran = 0;
    windowManager().showWindow(kLobbyExitPopu, {.title = "退出游戏",
                                                .content = "确定要退出吗？",
                                                .confirm = "确定",
                                                .confirmFunc = {owner,
                                                                [&] {
                                                                    ++ran;
                                                                    openWhenRun = shows("btn_confirm");
                                                                }},
                                                .close = false});
    wait(1s);
    EXPECT_EQ(textOf("View1/text_title"), "退出游戏");
    EXPECT_FALSE(shows("btn_cancel"));
    EXPECT_FALSE(shows("btn_close"));
    EXPECT_EQ(find("btn_confirm").getAlign(), core::kAlignCenter);
    tap("btn_confirm");
    // A single step is enough here because confirm skips the closing animation.
    step();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(openWhenRun);
    EXPECT_FALSE(isOpen());
}

TEST_F(LobbyExitTest, CancelAndTheCrossCloseWithTheAnimationAndRunNothing) {
    for (const char* button : {"btn_cancel", "btn_close"}) {
        SCOPED_TRACE(button);
        // Both callbacks raise the same counter, so a zero at the end shows that neither ran. They
        // hold it by reference, which is why the popup must be closed before the loop body ends.
        int ran = 0;
        windowManager().showWindow(kLobbyExitPopu, {.content = "?",
                                                    .confirm = "确定",
                                                    .cancel = "取消",
                                                    .confirmFunc = {owner, [&ran] { ++ran; }},
                                                    .cancelFunc = {owner, [&ran] { ++ran; }},
                                                    .close = true});
        wait(1s);
        EXPECT_EQ(textOf("btn_cancel/text_title"), "取消");
        tap(button);
        step();
        // Still open one step after the tap, as the closing animation is running; half a second
        // later it has finished.
        EXPECT_TRUE(isOpen());
        wait(500ms);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(LobbyExitTest, TheSelfClosingTimerClosesAfterThreeSecondsWithoutConfirming) {
    int ran = 0;
    windowManager().showWindow(kLobbyExitPopu,
                               {.content = "?", .confirmFunc = {owner, [&ran] { ++ran; }}, .autoDisappear = true});
    // Just short of the three seconds. The next wait reaches 3.5 seconds, which leaves half a
    // second for the window to go away.
    wait(2900ms);
    EXPECT_TRUE(isOpen());
    wait(600ms);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(ran, 0);
}

} // namespace
} // namespace legacy
