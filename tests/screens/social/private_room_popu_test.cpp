/*
 * Checks how the private rooms popup reads its server data and how it behaves under a finger,
 * together with the invitation popup that leads into a friend's room. The first test parses a JSON
 * answer with static readers and needs no program running. The others play the real hall: a
 * fixture logs in, then taps and simulated waits drive the popups, and the drawings, notices or
 * hall state are read back. Animations run on that simulated time, so each wait decides whether a
 * check sees a movement under way or finished.
 */
#include "screens/social/private_room_popu.h"

#include "base/strings.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "screens/popups/notice.h"
#include "screens/social/private_room_fb_invite_suc_popu.h"
#include "strings/broadcasts.h"
#include "strings/private_rooms.h"
#include "support/hall_test.h"

#include <fmt/format.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using Json = base::Json;

TEST(PrivateRoomBills, ReadAsNumbersNewestFirstWithTheBestLineFirst) {
    // The input mixes numbers with text, leaves out a friend count and a line list, and gives the
    // bills out of order: 100, 300, 200.
    const Json data = Json::parse(R"({
        "stateList": [{"code": "180042", "num": 2}, {"code": 160007}],
        "billList": [
            {"roomInfo": {"gameid": 1008, "time": 100}, "list": [{"uid": 1, "name": "a", "turnmoney": -50},
                                                                {"uid": 2, "name": "b", "turnmoney": "x"},
                                                                {"uid": 3, "name": "c", "turnmoney": 80}]},
            {"roomInfo": {"gameid": "../../../etc/passwd", "time": 300}},
            {"roomInfo": {"gameid": "1006", "time": 200}, "list": []}]})");
    // The rooms carry no game id of their own, so it has to come from the code: 180042 gives 1008
    // and 160007 gives 1006.
    const auto rooms = PrivateRoomPopu::readRooms(data);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].gameId, 1008);
    EXPECT_EQ(rooms[0].code, 180042);
    EXPECT_EQ(rooms[0].friends, "2");
    EXPECT_EQ(rooms[1].gameId, 1006);
    EXPECT_EQ(rooms[1].friends, "");

    const auto bills = PrivateRoomPopu::readBills(data);
    ASSERT_EQ(bills.size(), 3u);
    EXPECT_EQ(bills[0].time, 300);
    // An id that is not a number reads as 0, and the bill is kept, still sorted by its time.
    EXPECT_EQ(bills[0].gameId, 0);
    EXPECT_TRUE(bills[0].lines.empty());
    EXPECT_EQ(bills[1].gameId, 1006);
    ASSERT_EQ(bills[2].lines.size(), 3u);
    // The lines come as -50, "x" and 80. The text counts as 0, so the order becomes 80, 0, -50 and
    // uid 3 leads.
    EXPECT_EQ(bills[2].lines[0].uid, 3);
    EXPECT_EQ(bills[2].lines[1].cost, 0);
    EXPECT_EQ(bills[2].lines[2].cost, -50);

    // A game id from the server only picks among the banners the package has.
    EXPECT_EQ(PrivateRoomPopu::gameNameImage(1008), "privateRoom/gameName_1008.png");
    EXPECT_EQ(PrivateRoomPopu::gameNameImage(bills[0].gameId), "");
    EXPECT_EQ(PrivateRoomPopu::gameNameImage(1005), "");
}

class PrivateRoomPopuTest : public support::HallTest {
protected:
    // Runs anew for each test, so each starts on a freshly opened popup, with the waits letting
    // login and opening finish.
    PrivateRoomPopuTest() {
        logIn();
        wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomPopu, hall::PrivateRoomArgs{});
        wait(1s);
    }

    // The step lets a frame pass, so the boxes are up to date before the next check or key.
    void key(char digit) {
        tap(std::string("btn_") + digit);
        step();
    }
};

TEST_F(PrivateRoomPopuTest, TheBoxesShowTheLastDigitFirstAndAWrongCodeIsCleared) {
    tap("btn_enterRoom");
    wait(700ms);
    key('4');
    key('2');
    // Each new digit enters view_1 and pushes the earlier ones on: after 4 and 2, view_1 holds 2
    // and view_2 holds 4.
    expect("view_1/text_num", "2");
    expect("view_2/text_num", "4");
    expect("view_3/text_num", "");
    // The code reads from the left in typing order: "4", then "2", then the empty boxes.
    const auto left = [this](int box) { return find(fmt::format("view_{}", box)).getAbsolutePos().x; };
    EXPECT_LT(left(2), left(1));
    for (int empty = 3; empty <= 6; ++empty) {
        EXPECT_LT(left(1), left(empty)) << "box " << empty;
        EXPECT_LT(left(2), left(empty)) << "box " << empty;
    }
    EXPECT_LT(left(3), left(4));
    // Deleting takes the newest digit, the 2, so the 4 moves back into view_1.
    tap("btn_delete");
    step();
    expect("view_1/text_num", "4");
    tap("btn_cancel");
    tap("btn_delete");
    step();
    expect("view_1/text_num", "");

    // The sixth digit submits the code by itself; no confirming tap follows.
    for (const char digit : std::string("012345"))
        key(digit);
    EXPECT_EQ(takeNotice(*this), STR_PRIVATE_ROOM_CODE_ERROR1.text());
    // Checked before any further wait, while the closing animation still runs; 400 ms later the
    // frame must be gone.
    EXPECT_TRUE(shows("img_inputCodeFrame")) << "the keypad shrinks away";
    wait(400ms);
    EXPECT_FALSE(shows("img_inputCodeFrame"));
    tap("btn_enterRoom");
    wait(700ms);
    expect("view_1/text_num", "");
}

TEST_F(PrivateRoomPopuTest, TheKeypadFadesThePopupsOwnCloseButtonUntilItGoes) {
    // A pose without an opacity counts as fully opaque, hence the default of 1.
    const auto closeOpacity = [this] { return find("privateRoomLayout/btn_back").getPose().opacity.value_or(1); };
    EXPECT_EQ(closeOpacity(), 1);
    tap("btn_enterRoom");
    wait(700ms);
    EXPECT_EQ(closeOpacity(), 0);
    // A refused code is used here to make the keypad leave, which must bring the close button
    // back.
    for (const char digit : std::string("012345"))
        key(digit);
    wait(700ms);
    EXPECT_FALSE(shows("img_inputCodeFrame"));
    EXPECT_EQ(closeOpacity(), 1);
}

TEST_F(PrivateRoomPopuTest, TheKeypadsAndTheChoosersCrossesPutThemAway) {
    tap("btn_enterRoom");
    wait(700ms);
    key('1');
    tap("btn_closeKeypad");
    wait(400ms);
    EXPECT_FALSE(shows("img_inputCodeFrame"));
    tap("btn_enterRoom");
    wait(700ms);
    expect("view_1/text_num", ""); // the code typed before the cross is gone

    tap("btn_closeKeypad");
    wait(400ms);
    tap("btn_createRoom");
    wait(700ms);
    ASSERT_TRUE(shows("img_chooseGameFrame"));
    tap("btn_closeChooser");
    wait(400ms);
    EXPECT_FALSE(shows("img_chooseGameFrame"));
    // The crosses belong to the keypad and the chooser, so the popup itself must stay open.
    EXPECT_TRUE(hall::windowManager().containsWindowByTag(hall::WindowTag::PrivateRoomPopu));
}

TEST_F(PrivateRoomPopuTest, TheBillsSlideInFromTheRightAndOutAgain) {
    tap("btn_bill");
    step();
    const float width = find("img_billBg").getSize().width;
    // One frame after the tap the panel must still be over half its own width to the right, which
    // shows that it slides rather than jumps.
    EXPECT_GT(find("img_billBg").getPose().offset.x, width / 2);
    wait(400ms);
    EXPECT_EQ(find("img_billBg").getPose().offset.x, 0);
    tap("btn_tip");
    wait(300ms);
    EXPECT_TRUE(shows("img_billBg/img_tip"));
    tap("img_billBg/img_tip");
    step();
    EXPECT_FALSE(shows("img_billBg/img_tip"));

    tap("btn_hide");
    // At 150 ms the panel is partway out and still visible; after 450 ms in all it must be hidden.
    wait(150ms);
    EXPECT_TRUE(shows("img_billBg"));
    EXPECT_GT(find("img_billBg").getPose().offset.x, 0);
    wait(300ms);
    EXPECT_FALSE(shows("img_billBg"));
    EXPECT_TRUE(shows("btn_enterRoom"));
}

TEST_F(PrivateRoomPopuTest, ARoomCardCreatesADummyRoom) {
    // Creating a room here depends on the account owning a card, so the test stops at once without
    // one.
    ASSERT_GT(hall::MyUserData().getPrivateRoomCardCount(), 0);
    tap("btn_createRoom");
    wait(500ms);
    ASSERT_TRUE(shows("img_chooseGameFrame"));
    // Game 1008 is already selected when the chooser opens, so no game is tapped before creating.
    EXPECT_TRUE(shows("1008/img_select"));
    // The path picks the chooser's button, as the popup behind has one of the same name.
    tap("img_chooseBg/btn_createRoom");
    waitFor(hall::States::GameRoom);
}

} // namespace
} // namespace screens

namespace screens {
namespace {

// Logs in but opens nothing, so that each test can choose the invitation's arguments and what lies
// beneath it.
class MessengerLandingTest : public support::HallTest {
protected:
    MessengerLandingTest() {
        logIn();
        wait(2500ms);
    }

    void open(hall::PrivateRoomFbInviteSucArgs args) {
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomFbInviteSucPopu, std::move(args));
        wait(1s);
    }
};

TEST_F(MessengerLandingTest, TheInvitationNamesTheFriendTheGameAndTheCodeAndEntersTheRoom) {
    // Dummy is named by its own package's text.
    open({.gameId = 1008, .nick = "น้ำฝน", .showTid = 180'042});
    expect("text_invite", STR_BUDDY_INVITE_TO_GAME("น้ำฝน", "ไพ่ดัมมี่"));
    expect("text_code", "(" + STR_PRIVATE_ROOM_UNIQUE_CODE.text() + "180042)");
    tap("btn_enter");
    waitFor(hall::States::GameRoom);
}

TEST_F(MessengerLandingTest, AGameWithoutCodeHereShowsNoNameAndEntersNothing) {
    open({.gameId = 1006, .nick = "", .showTid = 0});
    // The line starts with the missing nick, so it begins with the invitation itself.
    expect("text_invite", std::string(base::trim(STR_BUDDY_INVITE_TO_GAME("", ""))));
    // A missing code is still printed, as 0.
    expect("text_code", "(" + STR_PRIVATE_ROOM_UNIQUE_CODE.text() + "0)");
    tap("btn_enter");
    // Entering a room would take time, so a second passes before the state is checked to be still
    // the lobby.
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);
}

// An invitation landing over the private rooms wears its ribbon clear of its own close button, and stands low enough
// that the rooms' title and close stay in view behind it.
TEST_F(MessengerLandingTest, TheInvitationLeavesItsOwnCloseAndThePopupBehindItsTitleInView) {
    // The rooms open first so that the invitation lands on top of them.
    hall::windowManager().showWindow(hall::WindowTag::PrivateRoomPopu, hall::PrivateRoomArgs{});
    wait(1s);
    open({.gameId = 1008, .nick = "น้ำฝน", .showTid = 180'042});
    const core::Rect ribbon = hall::restingRect(find("privateRoomFbInviteSucPopu/img_titleBg"));
    EXPECT_TRUE(ribbon.intersection(hall::restingRect(find("privateRoomFbInviteSucPopu/btn_close"))).empty());
    // Unlike the keypad, the invitation must not fade the close button of the popup behind it.
    EXPECT_EQ(find("privateRoomLayout/btn_back").getPose().opacity.value_or(1), 1);
}

} // namespace
} // namespace screens
