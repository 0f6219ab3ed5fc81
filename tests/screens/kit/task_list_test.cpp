#include "screens/kit/task_list.h"

#include "core/event_dispatcher.h"
#include "drive/dummy_robot.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/popups/notice.h"
#include "strings/lobby.h"
#include "strings/tasks.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Chips;

TEST(TaskProgress, TheFillFollowsTheFirstDoneOfTotalAndStaysOnItsTrack) {
    const std::pair<const char*, float> cases[] = {
        {"3/10", 28 + 107 * 0.3F},
        {"0/0", 28},
        {"", 28},
        {"done", 28},
        {"10/10", 135},
        {"15/10", 135},
        {"1/2 3/4", 28 + 107 * 0.5F},
        {"a 5/10 b", 28 + 107 * 0.5F},
    };
    for (const auto& [process, length] : cases)
        EXPECT_FLOAT_EQ(progressLength(process), length) << process;
}

class TaskTest : public support::HallTest {
protected:
    TaskTest() {
        logIn();
        wait(2500ms);
    }

    void open(hall::TaskArgs args = {}) {
        hall::windowManager().showWindow(hall::WindowTag::TaskPopu, args);
        wait(1500ms);
    }

    core::DrawingBase& row(int index) { return *find("sc_task").getChildren().at(std::size_t(index)); }
    std::string caption(int index) { return dynamic_cast<ui::Text&>(row(index).find("text_btnTitle")).getText(); }
    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }
};

TEST_F(TaskTest, ATaskFollowedIntoADummyRoomIsFinishedByPlayAndCollectedOnce) {
    open();
    ASSERT_EQ(caption(0), std::string(STR_DO_TASK));
    tap(row(0).find("btn_task"));
    wait(2s);
    if (hall::StateChange::currentState() == hall::States::Lobby) {
        // The first tap fetched the room list, which had not come yet.
        EXPECT_EQ(takeNotice(*this), std::string(STR_NETWORK_TERRIBLE_AND_RETRY));
        tap(row(0).find("btn_task"));
        wait(5s);
    }
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom) << "the go button leads into Dummy";

    // Three hands at the table the go button found, played by taps.
    drive::DummyRobot robot(*this);
    for (int hand = 1; hand <= 3; ++hand) {
        SCOPED_TRACE(hand);
        robot.awaitDeal();
        robot.playHand();
    }
    wait(1s);
    EXPECT_GE(hall::MyUserData().getTaskAward(), 1) << "the server announces the finished task";
    back(); // out of the room, so that its hands no longer move the chips
    wait(2s);
    core::dispatch(hall::message::Restart{});
    step();
    logIn();
    wait(2500ms);
    // The hall may still remember the table and offer the way back to it; the player stays in the lobby.
    if (shows("lobbyConfirmPopuLayout/img_popuBg/btn_close")) {
        tap("lobbyConfirmPopuLayout/img_popuBg/btn_close");
        wait(1s);
    }
    open();
    ASSERT_EQ(caption(0), std::string(STR_GET_TASK_AWARD));
    const Chips before = sandboxChips();
    const int waiting = hall::MyUserData().getTaskAward();
    tap(row(0).find("btn_task"));
    tap(row(0).find("btn_task")); // a double tap
    wait(2s);
    EXPECT_EQ(caption(0), std::string(STR_GOT_TASK_AWARD));
    EXPECT_FALSE(dynamic_cast<ui::Button&>(row(0).find("btn_task")).getEnable());
    EXPECT_EQ(sandboxChips(), before + 3000);
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
    EXPECT_EQ(hall::MyUserData().getTaskAward(), waiting - 1);
}

// The sign-in row leads the list until the day is signed, then closes it, and its bar says which.
TEST_F(TaskTest, TheSignInRowShowsTheDayAsItStands) {
    auto signIn = hall::MyUserData().getAttendenceReward().value_or(hall::SignIn{});
    for (const bool signedToday : {false, true}) {
        signIn.hasSigned = signedToday;
        hall::MyUserData().setAttendenceReward(signIn);
        open();
        const auto& rows = find("sc_task").getChildren();
        auto& entry = *(signedToday ? rows.back() : rows.front());
        ASSERT_EQ(dynamic_cast<ui::Text&>(entry.find("text_title")).getText(), std::string(STR_ATTENDENCE_TASK));
        EXPECT_EQ(dynamic_cast<ui::Text&>(entry.find("text_progress")).getText(), signedToday ? "1/1" : "0/1");
        EXPECT_FLOAT_EQ(entry.find("img_progress").getSize().width,
                        signedToday ? TaskList::kProgressLenMax : TaskList::kProgressLenMin);
        EXPECT_EQ(dynamic_cast<ui::Text&>(entry.find("text_btnTitle")).getText(),
                  std::string(signedToday ? STR_GOT_TASK_AWARD : STR_DO_TASK));
        hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
        wait(500ms);
    }
}

// A row's button keeps off its right border by at least the icon's inset from the left one.
TEST_F(TaskTest, TheButtonsStandAsFarInAsTheIcons) {
    open();
    ASSERT_FALSE(find("sc_task").getChildren().empty());
    for (const core::DrawingBase* each : find("sc_task").getChildren()) {
        const core::Rect frame = hall::restingRect(each->find("img_itemBg"));
        const core::Rect icon = hall::restingRect(each->find("img_icon"));
        const core::Rect button = hall::restingRect(each->find("btn_task"));
        EXPECT_GE(frame.right() - button.right(), icon.x - frame.x);
        EXPECT_GT(button.x, hall::restingRect(each->find("view_award")).right()) << "the reward under the button";
    }
}

TEST_F(TaskTest, FromARoomOnlyRewardsCanBeTaken) {
    server("task 102");
    wait(500ms);
    open({.inRoom = true});
    EXPECT_FALSE(row(0).find("btn_task").getVisible()) << "to go is not offered in a room";
    EXPECT_TRUE(row(1).find("btn_task").getVisible());
    EXPECT_EQ(caption(1), std::string(STR_GET_TASK_AWARD));
}

TEST_F(TaskTest, AFailedRewardChangesNothing) {
    server("task 101 3");
    wait(500ms);
    open();
    const Chips before = hall::MyUserData().getMoney();
    server("fail Task.getReward");
    tap(row(0).find("btn_task"));
    wait(2s);
    EXPECT_EQ(caption(0), std::string(STR_GET_TASK_AWARD));
    EXPECT_EQ(hall::MyUserData().getMoney(), before);
    EXPECT_EQ(hall::MyUserData().getTaskAward(), 1);
}

TEST_F(TaskTest, ARewardThatArrivesAfterThePopupClosedIsCreditedOnce) {
    server("task 101 3");
    wait(500ms);
    open();
    const Chips before = sandboxChips();
    server("delay Task.getReward 1500");
    tap(row(0).find("btn_task"));
    hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
    open();
    wait(2s);
    core::dispatch(hall::message::Restart{});
    step();
    logIn();
    wait(2500ms);
    EXPECT_EQ(sandboxChips(), before + 3000);
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
}

// The activity centre and the task popup each show the tasks the last list left, and both hear every answer: the later
// one fills the tasks anew under the other's rows, which must still answer a tap from what they show.
TEST_F(TaskTest, ARowAnswersWhileAnotherListFillsTheTasksAnew) {
    server("task 101 3");
    open(); // closed, it leaves its tasks to the next list that opens
    hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
    wait(500ms);
    hall::windowManager().showWindow(hall::WindowTag::ActCenterPopu, {.tab = hall::ActCenterTab::Tasks});
    wait(1500ms);
    open();
    hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
    wait(500ms);
    const Chips before = sandboxChips();
    auto* centre = hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu);
    ASSERT_NE(centre, nullptr);
    tap(centre->find("sc_task").getChildren().at(0)->find("btn_task"));
    wait(2s);
    EXPECT_EQ(sandboxChips(), before + 3000) << "the finished task's reward is collected";
}

} // namespace
} // namespace screens
