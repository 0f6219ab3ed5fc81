/*
 * Opens the hall's dialogs by tag and answers them by button, background, back key or timer, then
 * checks which function ran, how often, and whether the window is gone. Dialogs that were given a
 * function for the answer close at once, while the others shrink first, so the tests look both
 * right after the tap and after a wait. Callbacks are bound to an owner object of the fixture and
 * count into variables of the test.
 */
#include "core/event_dispatcher.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "ui/edit_box.h"
#include "ui/image.h"

namespace screens {
namespace {

using namespace std::chrono_literals;
using hall::windowManager;
namespace WindowTag = hall::WindowTag;

class ConfirmTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
    }

    // The callback holds the counter by reference, so the counter has to outlive each tap that may
    // run it; the tests keep theirs as locals that last until the windows are done.
    core::Callback<void()> counting(int& count) {
        return {owner, [&count] { ++count; }};
    }

    bool open(hall::AnyTag tag) const { return windowManager().containsWindowByTag(tag) != nullptr; }

    // Ties the callbacks and listeners of a test to an object that lives as long as the fixture.
    core::Object owner;
};

TEST_F(ConfirmTest, AConfirmWithoutCancelShowsOneCentredButtonAndClosesWithTheAnimationRunningNothing) {
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = "ซื้อสำเร็จ", .confirm = "ตกลง"});
    wait(1s);
    EXPECT_FALSE(shows("btn_cancel"));
    EXPECT_TRUE(shows("btn_close"));
    EXPECT_EQ(find("btn_confirm").getAlign(), core::kAlignCenter);
    tap("btn_confirm");
    step();
    EXPECT_TRUE(open(WindowTag::LobbyConfirmPopu)); // still shrinking
    wait(400ms);
    EXPECT_FALSE(open(WindowTag::LobbyConfirmPopu));
}

// The ribbon carries the title; a dialog opened without one shows no empty ribbon, and the next one with a title does.
TEST_F(ConfirmTest, TheRibbonShowsOnlyWithATitle) {
    for (const std::string title : {"", "แจ้งเตือน"}) {
        SCOPED_TRACE(title);
        windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.title = title, .content = "?", .confirm = "ตกลง"});
        wait(1s);
        EXPECT_EQ(find("lobbyConfirmPopuLayout/view_title").getForceHide(), title.empty());
        tap("btn_confirm");
        wait(1s);
    }
}

// Every control that cancels runs cancelFunc once, and closes at once because it has one.
TEST_F(ConfirmTest, EveryWayOfCancellingRunsTheCancelFunctionOnceAndClosesAtOnce) {
    // The dialog is opened afresh for each control with new counters, so an answer left from one
    // round cannot hide a missing one in the next.
    for (const auto* control : {"btn_cancel", "btn_close", "img_bg"}) {
        SCOPED_TRACE(control);
        int confirmed = 0;
        int cancelled = 0;
        windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = "?",
                                                                 .confirm = "ตกลง",
                                                                 .cancel = "ยกเลิก",
                                                                 .confirmFunc = counting(confirmed),
                                                                 .cancelFunc = counting(cancelled)});
        wait(1s);
        // Wrapped in a string_view because comparing two plain character pointers would compare
        // addresses, not text. The background is tapped near the corner of the screen, where the
        // dialog does not cover it.
        if (std::string_view(control) == "img_bg")
            tapAt({20, 20});
        else
            tap(control);
        // No time passes between the tap and this check, so the window must go without its
        // animation. The second that follows would let a late or repeated call show up in the
        // counters.
        EXPECT_FALSE(open(WindowTag::LobbyConfirmPopu));
        wait(1s);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(confirmed, 0);
    }
}

// Each confirm spends a room card, so taps while the popup grows or shrinks must not answer again.
TEST_F(ConfirmTest, TheRenewalCountsOnlyItsFirstAnswerAndAlwaysCloses) {
    int confirmed = 0;
    int cancelled = 0;
    const auto renewal = [&] {
        windowManager().showWindow(
            WindowTag::PrivateRoomRenewalPopu,
            {.content = "?", .confirmFunc = counting(confirmed), .cancelFunc = counting(cancelled)});
    };
    renewal();
    wait(100ms); // still growing
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(open(WindowTag::PrivateRoomRenewalPopu));

    renewal();
    wait(1s);
    tap("btn_confirm");
    for (const auto* control : {"btn_cancel", "btn_confirm"}) {
        // The tap goes to a point on the screen, found from where the button is at this moment of
        // the shrinking. Both a cancel and a second confirm are tried.
        if (shows(control))
            tapAt(find(control).getScreenRect().center()); // while it shrinks, where its buttons still show
    }
    wait(1s);
    // One from the first round and one from this round. A 3 would mean that a tap during the
    // shrinking was counted again.
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(open(WindowTag::PrivateRoomRenewalPopu));
}

TEST_F(ConfirmTest, TheBackKeyAndTheTimerCloseWithoutRunningAFunction) {
    // Confirm and cancel share this one counter, so it stays 0 only if neither of them ran in the
    // whole test.
    int ran = 0;
    windowManager().showWindow(
        WindowTag::LobbyExitPopu,
        {.content = "?", .confirm = "ตกลง", .confirmFunc = counting(ran), .cancelFunc = counting(ran), .close = false});
    wait(1s);
    EXPECT_FALSE(shows("btn_close"));
    back();
    wait(1s);
    EXPECT_FALSE(open(WindowTag::LobbyExitPopu));

    // No time is given, so the default applies: the dialog is still open after 2.5 seconds and
    // gone after 3.5.
    windowManager().showWindow(WindowTag::LobbyExitPopu,
                               {.confirm = "ตกลง", .cancelFunc = counting(ran), .autoDisappear = true});
    wait(2500ms);
    EXPECT_TRUE(open(WindowTag::LobbyExitPopu));
    wait(1s);
    EXPECT_FALSE(open(WindowTag::LobbyExitPopu));

    // A time without the flag starts nothing.
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.confirm = "ตกลง", .disappearTime = 500ms});
    wait(2s);
    EXPECT_TRUE(open(WindowTag::LobbyExitPopu));
    EXPECT_EQ(ran, 0);
}

TEST_F(ConfirmTest, AConfirmFunctionMayOpenTheNextDialogUnderTheSameTag) {
    int second = 0;
    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                               {.content = "หนึ่ง",
                                .confirm = "ตกลง",
                                .confirmFunc = {owner, [this, &second] {
                                                    // A tag that is already open ignores a second
                                                    // opening, so the first dialog has to be out of the
                                                    // way when this runs. Its closing must not take the
                                                    // new dialog with it either.
                                                    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                                                                               {.content = "สอง",
                                                                                .confirm = "ตกลง",
                                                                                .confirmFunc = counting(second)});
                                                }}});
    wait(1s);
    tap("btn_confirm");
    wait(1s);
    expect("text_content", "สอง");
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(open(WindowTag::LobbyConfirmPopu));
}

TEST_F(ConfirmTest, ASecondOpeningOfAnOpenTagChangesNothingWhileTheOtherTagShowsBeside) {
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.content = "แรก", .confirm = "ตกลง"});
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.content = "ที่สอง", .confirm = "ตกลง"});
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = "อื่น", .confirm = "ตกลง"});
    wait(1s);
    // Searches the text of the whole tree, which shows in one go that the first content stayed,
    // the second never got in, and the other tag has its own dialog.
    const std::string shown = tree();
    EXPECT_NE(shown.find("แรก"), std::string::npos);
    EXPECT_EQ(shown.find("ที่สอง"), std::string::npos);
    EXPECT_NE(shown.find("อื่น"), std::string::npos);
}

TEST_F(ConfirmTest, TheLeaveTheAppConfirmAsksTheLobbyAndLeavesThePopupOpen) {
    int asked = 0;
    // Listens in the way the lobby would, because this dialog gets no function from the caller and
    // reports its confirm as a message.
    core::listen<hall::message::LobbyExitGame>(owner, [&asked] { ++asked; });
    windowManager().showWindow(WindowTag::LobbyExitGamePopu);
    wait(1s);
    expect("text_content", "ยืนยันที่จะออกจากเกมส์หรือไม่?");
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shows("btn_confirm"));
}

TEST_F(ConfirmTest, ThePurchasePictureKeepsItsProportionsAtTheNodesHeight) {
    int bought = 0;
    windowManager().showWindow(WindowTag::ShopBuyConfirmPopu, {.title = "ยืนยันการซื้อ",
                                                               .content = "120,000 ชิป",
                                                               .imgIcon = "popu.public.lobby_btn_gold.png",
                                                               .confirm = "ซื้อ",
                                                               .confirmFunc = counting(bought)});
    wait(1s);
    const auto& icon = find("img_icon");
    // The picture is 240 by 84, so a node 42 high should be 120 wide. Half a unit of rounding is
    // allowed.
    EXPECT_NEAR(icon.getSize().width, icon.getSize().height * 240 / 84, 0.5);
    expect("text_title", "ยืนยันการซื้อ");
    tap("btn_confirm");
    // Checked straight after the tap: the dialog has a confirm function and therefore closes
    // without an animation.
    EXPECT_FALSE(open(WindowTag::ShopBuyConfirmPopu));
    wait(1s);
    EXPECT_EQ(bought, 1);
}

TEST_F(ConfirmTest, ThePinGoesToTheConfirmFunctionAsTypedAndCancelRunsNothing) {
    std::vector<std::string> pins;
    // The same arguments serve all three openings, so their results collect in one list and their
    // order tells them apart.
    const hall::ShopPinNoEditArgs args{
        .title = "TRUEMONEY",
        .placeHolder = "กรอกรหัส",
        .confirm = "ตกลง",
        .cancel = "ยกเลิก",
        .confirmFunc = {owner, [&pins](const std::string& pin) { pins.push_back(pin); }}};
    windowManager().showWindow(WindowTag::ShopPinNoEdit, args);
    wait(1s);
    tap("shopPinNoEdit");
    type("12345678901234");
    tap("shopPinNoSure");
    wait(1s);
    windowManager().showWindow(WindowTag::ShopPinNoEdit, args);
    wait(1s);
    tap("shopPinNoSure"); // nothing typed: the popup does not judge
    wait(1s);
    windowManager().showWindow(WindowTag::ShopPinNoEdit, args);
    wait(1s);
    tap("shopPinNoCancel");
    wait(1s);
    EXPECT_FALSE(open(WindowTag::ShopPinNoEdit));
    // Three openings but two entries, since the cancelled one adds none.
    ASSERT_EQ(pins.size(), 2U);
    EXPECT_EQ(pins[0], "12345678901234");
    // An untouched field arrives as a single space, not as an empty string, so a confirm function
    // that tests for emptiness alone would take it for a typed pin.
    EXPECT_EQ(pins[1], " ");
}

} // namespace
} // namespace screens
