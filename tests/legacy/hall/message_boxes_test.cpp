/*
 * Opens the hall's message boxes through the window manager and checks their texts, callbacks and
 * ways of closing. MessageBoxTest logs in and links the boxes, and then each test shows a box by
 * its tag, waits for it to open, and acts on it. Two ways of closing are told apart by time: a
 * button removes the box within one step, while the back key or a touch on the panel starts an
 * animation and the box is still there after that step. Counters bound through counting() show
 * which callbacks ran.
 */
#include "legacy/hall/message_boxes/message_boxes.h"

#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;
namespace WindowTag = hall::WindowTag;

class MessageBoxTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        linkMessageBoxes();
    }

    // Keeps a reference to count, so the counter must outlive the box that holds the callback. The
    // tests close the box before their counters go out of scope.
    core::Callback<void()> counting(int& count) {
        return {owner, [&count] { ++count; }};
    }

    bool open(hall::AnyTag tag) const { return windowManager().containsWindowByTag(tag) != nullptr; }

    // The object that the callbacks are bound to. As a member of the fixture it lives through the
    // whole test body.
    core::Object owner;
};

TEST_F(MessageBoxTest, WithoutDataShowsTheLayoutsTextsAndEveryButtonOnlyCloses) {
    for (const char* button : {"left_btn", "right_btn", "close_btn"}) {
        SCOPED_TRACE(button);
        // Empty arguments leave the texts of the layout in place, and with no function set each
        // button has nothing to do but close.
        windowManager().showWindow(WindowTag::MessageBox, hall::MessageBoxArgs{});
        wait(1s);
        EXPECT_EQ(textOf("title_text"), "温馨提示");
        EXPECT_EQ(textOf("content_text"), "是否确认退出");
        EXPECT_EQ(textOf("left_text"), "取 消");
        EXPECT_EQ(textOf("right_text"), "确 认");
        tap(button);
        step();
        EXPECT_FALSE(open(WindowTag::MessageBox));
    }
}

TEST_F(MessageBoxTest, EachButtonRunsItsOwnFunctionOnceThenClosesAtOnce) {
    for (const char* button : {"left_btn", "right_btn", "close_btn"}) {
        SCOPED_TRACE(button);
        int left = 0;
        int right = 0;
        int closed = 0;
        windowManager().showWindow(WindowTag::MessageBox, {.titleText = "แจ้งเตือน",
                                                           .text = "100% แน่ใจ?",
                                                           .leftText = "ไม่",
                                                           .rightText = "ใช่",
                                                           .leftFunc = counting(left),
                                                           .rightFunc = counting(right),
                                                           .closeFunc = counting(closed)});
        wait(1s);
        EXPECT_EQ(textOf("content_text"), "100% แน่ใจ?");
        EXPECT_EQ(textOf("right_text"), "ใช่");
        tap(button);
        step();
        EXPECT_FALSE(open(WindowTag::MessageBox));
        // The sum proves that one function ran exactly once, and the next check proves that it was
        // the tapped button's own.
        EXPECT_EQ(left + right + closed, 1);
        EXPECT_EQ(std::string_view(button) == "left_btn"    ? left
                  : std::string_view(button) == "right_btn" ? right
                                                            : closed,
                  1);
    }
}

TEST_F(MessageBoxTest, OneButtonFormCentresTheRedButtonAndHidesTheOther) {
    int left = 0;
    windowManager().showWindow(WindowTag::MessageBox,
                               {.singleBtn = true, .leftText = "ตกลง", .leftFunc = counting(left)});
    wait(1s);
    EXPECT_FALSE(shows("right_btn"));
    EXPECT_EQ(find("left_btn").getPos().x, 0);
    tap("left_btn");
    step();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(open(WindowTag::MessageBox));
}

TEST_F(MessageBoxTest, OpeningAnOpenTagChangesNothingAndACallbackThatDoesSoStillCloses) {
    int first = 0;
    windowManager().showWindow(WindowTag::MessageBox,
                               {.text = "หนึ่ง", .rightFunc = {owner, [&first] {
                                                                 ++first;
                                                                 // The box is still open while its callback runs, so
                                                                 // this call finds the tag taken and does nothing. If
                                                                 // the box closed before running the callback, the
                                                                 // second one would open here and the last check
                                                                 // would fail.
                                                                 windowManager().showWindow(WindowTag::MessageBox,
                                                                                            {.text = "สอง"});
                                                             }}});
    wait(1s);
    // The tag is already open, so the first text must still be shown afterwards.
    windowManager().showWindow(WindowTag::MessageBox, {.text = "สาม"});
    step();
    EXPECT_EQ(textOf("content_text"), "หนึ่ง");
    tap("right_btn");
    step();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(open(WindowTag::MessageBox));
}

TEST_F(MessageBoxTest, TheBackKeyAndATouchOnThePanelCloseWithTheAnimationRunningNothing) {
    for (const bool useBack : {true, false}) {
        SCOPED_TRACE(useBack);
        int ran = 0;
        windowManager().showWindow(WindowTag::MessageBox,
                                   {.leftFunc = counting(ran), .rightFunc = counting(ran), .closeFunc = counting(ran)});
        wait(1s);
        if (useBack)
            back();
        else
            tapAt({330, 170}); // the panel, beside its title
        step();
        // One step is too short for the closing animation. The same check after a button tap
        // expects the box to be gone.
        EXPECT_TRUE(open(WindowTag::MessageBox)); // shrinking
        wait(500ms);
        EXPECT_FALSE(open(WindowTag::MessageBox));
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(MessageBoxTest, TheReconnectionBoxLiesAboveAnOrdinaryOne) {
    windowManager().showWindow(WindowTag::MessageBox, {.text = "ล่าง"});
    windowManager().showWindow(WindowTag::ReconnMessageBox, {.text = "บน"});
    wait(1s);
    const auto* lower = windowManager().containsWindowByTag(WindowTag::MessageBox);
    const auto* upper = windowManager().containsWindowByTag(WindowTag::ReconnMessageBox);
    // Both boxes can be open together because their tags differ. The pointers are checked before
    // they are followed.
    ASSERT_TRUE(lower && upper);
    EXPECT_GT(upper->getLevel(), lower->getLevel());
}

TEST_F(MessageBoxTest, TheBareBoxesActOnNoButtonAndCloseByTheBackKey) {
    for (const hall::AnyTag tag : {hall::AnyTag(WindowTag::MessageBox1), hall::AnyTag(WindowTag::MessagePopu)}) {
        SCOPED_TRACE(tag.number);
        windowManager().showWindow(tag);
        wait(1s);
        // The list covers the button names of both boxes, and the ones that a box does not show
        // are skipped.
        for (const char* button : {"close_btn", "left_btn", "right_btn", "btn_close", "btn_button"}) {
            if (shows(button))
                tap(button);
        }
        step();
        // Still open after every visible button was tapped, so only the back key below closes it.
        EXPECT_TRUE(open(tag));
        back();
        wait(500ms);
        EXPECT_FALSE(open(tag));
    }
}

} // namespace
} // namespace legacy
