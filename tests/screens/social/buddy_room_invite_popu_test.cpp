/*
 * Drives the room invitation popup in a running hall against a sandbox server. Web handlers are
 * swapped in for the friend list and the invitation call, the popup is opened by its window tag,
 * and rows are checked by paths such as buddy_11/btn_invite. Waits let answers, countdowns and
 * window changes happen between a tap and its check. A handler has to be in place before the call
 * it answers, so the tests arrange the server first. The last fixture uses the sandbox's own
 * friends and tables instead of canned answers.
 */
#include "screens/social/buddy_room_invite_popu.h"

#include "drive/dummy_robot.h"
#include "games/dummy/protocol/commands.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/modules/friends.h"
#include "sandbox/server.h"
#include "sandbox/table/table.h"
#include "sandbox/table/tables.h"
#include "strings/invitations.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Json;
using testing::Contains;
using testing::HasSubstr;

constexpr int kCode = 180'042;

// Records 2 and 4 fall out: one has isOnline as a string, the other as 0. Of the two remaining
// with invite 1, friend 5 has gameid 0 and so precedes friend 3, who is in game 1008; then come 1,
// 6 and 7 in the order of the input. Index 3 is therefore friend 6, whose gameid "x" is read as 0.
TEST(BuddyRoomInvite, OnlyFriendsOnlineByNumberAreListedTheInvitableFirstThenThoseInTheHall) {
    const auto buddies = BuddyRoomInvitePopu::readOnline(Json::parse(R"([
        {"fid": 1, "isOnline": 1, "invite": 0, "gameid": 0},
        {"fid": 2, "isOnline": "1", "invite": 1},
        {"fid": 3, "isOnline": 1, "invite": 1, "gameid": 1008, "msex": 2},
        {"fid": 4, "isOnline": 0, "invite": 1},
        {"fid": 5, "isOnline": 1, "invite": 1, "gameid": 0, "msex": 1},
        {"fid": 6, "isOnline": 1, "invite": 0, "gameid": "x"},
        {"fid": 7, "isOnline": 1}])"));
    std::vector<int> ids;
    ids.reserve(buddies.size());
    for (const auto& buddy : buddies)
        ids.push_back(buddy->getId());
    EXPECT_THAT(ids, testing::ElementsAre(5, 3, 1, 6, 7));
    EXPECT_EQ(buddies[0]->getSex(), hall::Sex::Male);
    EXPECT_EQ(buddies[1]->getSex(), hall::Sex::Female);
    EXPECT_EQ(buddies[3]->getGameId(), 0);
}

/// The popup over the lobby, with the online friends that the test gives.
class InviteListTest : public support::HallTest {
protected:
    explicit InviteListTest(engine::Platform platform = engine::Platform::Android)
        : HallTest({.engine = {.platform = platform}}) {
        logIn();
        wait(2500ms);
    }

    // The list is copied into the handler, which outlives this call. Call it before open, since
    // the popup shows what the handler answers at that time.
    void serve(const Json& buddies) {
        sandboxServer().web.replace("Friends.getOnlineFriendList",
                                    [buddies](const sandbox::WebCall&) { return sandbox::WebReply(buddies); });
    }

    // Opens as from the Dummy room kCode unless told otherwise; open({}) leaves both the game and
    // the room at zero.
    void open(hall::BuddyRoomInviteArgs args = {.gameId = dummy::kGameId, .showTid = kCode}) {
        hall::windowManager().showWindow(hall::WindowTag::BuddyRoomInvitePopu, args);
        wait(1s);
    }

    // Tells whether the button is shown, not whether it can be pressed. A greyed button still
    // counts, which is why the refused invitation below asks getEnable as well.
    bool invitable(int id) { return shows("buddy_" + std::to_string(id) + "/btn_invite"); }
};

TEST_F(InviteListTest, EachRowShowsWhetherItsFriendCanBeInvitedAndCountsTheWaitDown) {
    // A friend counts as being in the same room when both numbers match. Friend 12 has game 1008
    // and room 180042, like the popup's arguments; 13 differs in the room, and 14 in the game
    // though its room number is the same, so both stay invitable.
    serve(Json::parse(R"([
        {"fid": 11, "name": "ว่าง", "isOnline": 1, "invite": 0, "canInviteTime": 0},
        {"fid": 12, "name": "ห้องนี้", "isOnline": 1, "invite": 1, "gameid": 1008, "roomid": 180042, "lv": 100,
         "gameName": "ดัมมี่"},
        {"fid": 13, "name": "ห้องอื่น", "isOnline": 1, "invite": 1, "gameid": 1008, "roomid": 180043},
        {"fid": 14, "name": "เกมอื่น", "isOnline": 1, "invite": 1, "gameid": 1006, "roomid": 180042},
        {"fid": 15, "name": "รอ", "isOnline": 1, "invite": 0, "canInviteTime": 3}])"));
    open();
    EXPECT_TRUE(invitable(11)) << "a friend with nothing to wait for may be invited, whatever the record says";
    EXPECT_FALSE(invitable(12));
    expect("buddy_12/text_tips", STR_BUDDY_SAME_ROOM);
    expect("buddy_12/text_roomInfo", "ดัมมี่");
    EXPECT_FALSE(shows("buddy_11/text_roomInfo"));
    EXPECT_TRUE(shows("buddy_12/img_roomInfo"));
    EXPECT_FALSE(shows("buddy_13/img_roomInfo")) << "a game the list leaves unnamed gets no empty plate";
    EXPECT_TRUE(invitable(13));
    EXPECT_TRUE(invitable(14));

    // The fifth row is scrolled into sight before it is checked. Its count then goes 3, 2, 1 over
    // as many seconds, and the button takes the timer's place.
    dynamic_cast<ui::ScrollView&>(find("sv_buddyList")).scrollWithDistance(-200);
    step();
    EXPECT_FALSE(invitable(15));
    expect("buddy_15/view_timer", "3");
    wait(1s);
    expect("buddy_15/view_timer", "2");
    wait(1s);
    expect("buddy_15/view_timer", "1");
    wait(1s);
    EXPECT_TRUE(invitable(15));
    EXPECT_FALSE(shows("buddy_15/view_timer"));
}

TEST_F(InviteListTest, TwoQuickInvitationsBothStartTheirCountdownsAndARefusedOneStaysGrey) {
    serve(Json::parse(R"([{"fid": 21, "isOnline": 1, "invite": 1}, {"fid": 22, "isOnline": 1, "invite": 1},
                          {"fid": 23, "isOnline": 1, "invite": 1}])"));
    std::vector<Json> sent;
    // Friend 23 gets status 1, which the popup takes as a refusal, and the others 2. The wait is
    // 10 plus the friend's number, 31 for 21 and 32 for 22, so an answer put on the wrong row
    // would show a wrong count.
    sandboxServer().web.replace("Friends.sendPrivateRoomInvite", [&sent](const sandbox::WebCall& call) {
        sent.push_back(call.param);
        const int fid = call.param["fid"].asInt();
        return sandbox::WebReply(Json{{"status", fid == 23 ? 1 : 2}, {"fid", fid}, {"canInviteTime", 10 + fid}});
    });
    // The delay lets later taps go out while the first invitation is still unanswered. The wait
    // after them outlasts it by less than a second, so 31 and 32 are read before they tick down.
    server("delay Friends.sendPrivateRoomInvite 400");
    open();
    tap("buddy_21/btn_invite");
    tap("buddy_22/btn_invite");
    tap("buddy_23/btn_invite");
    wait(600ms);
    ASSERT_EQ(sent.size(), 3u);
    // The expand field passes the popup's arguments on; showTid travels under the name code.
    EXPECT_EQ(sent[0]["expand"], Json::parse(R"({"gameId": 1008, "code": 180042})"));
    expect("buddy_21/view_timer", "31");
    expect("buddy_22/view_timer", "32");
    EXPECT_FALSE(shows("buddy_23/view_timer"));
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("buddy_23/btn_invite")).getEnable())
        << "a refusal leaves the button as the tap left it";
}

TEST_F(InviteListTest, NoFriendOnlineIsSaidAndAFailedListSaysNothing) {
    serve(Json::parse(R"([{"fid": 31, "isOnline": 0}])"));
    open();
    expect("text_noData", STR_BUDDY_NO_FRIEND_ONLINE);
    // The popup is closed and given time to go, so that the next open asks for the list again and
    // meets the refusal.
    hall::windowManager().closeWindowByTag(hall::WindowTag::BuddyRoomInvitePopu, true);
    wait(1s);
    server("refuse Friends.getOnlineFriendList");
    open();
    // A failed request is told apart from an empty list: no text appears in the popup and no toast
    // over it.
    EXPECT_FALSE(shows("view_text"));
    EXPECT_FALSE(shows("ToastShade"));
}

TEST_F(InviteListTest, MessengerCarriesTheNickAndTheRoomOrZeroes) {
    serve(Json::array());
    // The recorder has to be listening before the tap, and its answer 1 to isMessengerExist is
    // what leads the button to Messenger.
    support::NativeRecorder native(*this);
    native.result("isMessengerExist", "1");
    open({});
    tap("btn_inviteFB");
    wait(500ms);
    EXPECT_FALSE(shows("buddyRoomInvitePopuLayout"));
    EXPECT_THAT(native.calls, Contains(HasSubstr(R"("gameId":0)")));
    EXPECT_THAT(native.calls, Contains(HasSubstr(R"("showTid":0)")));
    EXPECT_THAT(native.calls, Contains(HasSubstr(std::string(phone::kShareToMessenger))));
}

class InviteOnDesktopTest : public InviteListTest {
protected:
    // The platform goes through the base constructor because the hall is started and logged in
    // there, before this class's own body runs.
    InviteOnDesktopTest() : InviteListTest(engine::Platform::Desktop) {}
};

TEST_F(InviteOnDesktopTest, WithoutMessengerTheFacebookInvitationOpens) {
    serve(Json::array());
    open();
    tap("btn_inviteFB");
    wait(1s);
    // The same button leads to the Facebook popup here, and the room popup gives way to it.
    EXPECT_FALSE(shows("buddyRoomInvitePopuLayout"));
    EXPECT_TRUE(shows("lobbyFbInvitePopu"));
}

/// In a Dummy private room of one's own, inviting the sandbox's bots.
class RoomInviteTest : public support::HallTest {
protected:
    RoomInviteTest() {
        // The room has to exist before a test body runs, since table() looks up the table at which
        // the player sits.
        drive::DummyRobot(*this).createPrivateRoom();
        wait(1s);
    }

    // Needs the player to be at a table, since the result of the lookup is dereferenced. The
    // lookup is made anew at each call, so a condition polled by until sees the seats as they are
    // at that moment.
    const sandbox::Table& table() {
        return *sandboxServer().module<sandbox::Tables>().tableOf(hall::MyUserData().getId());
    }
};

TEST_F(RoomInviteTest, AnInvitedBotComesToSitAndCannotBeAskedAgainAtOnce) {
    tap("privateRoomCreateSucLayout/btn_confirm");
    const int bot = sandboxServer().module<sandbox::Friends>().friendsOf(hall::MyUserData().getId()).front();
    // Confirming the new room's window brings up the invitation list, which is polled for because
    // its rows take a while to arrive.
    until("buddy_" + std::to_string(bot) + "/btn_invite");
    // Counted before the tap, as the bot may sit down at any moment after it.
    const std::size_t before = table().seated().size();
    tap("buddy_" + std::to_string(bot) + "/btn_invite");
    wait(1s);
    // One second after the invitation 29 is left, which fits a wait of 30 seconds.
    expect("buddy_" + std::to_string(bot) + "/view_timer", "29");
    until([&] { return table().seated().size() == before + 1; }, "the bot at the table");
    EXPECT_TRUE(table().has(bot));

    // Opened again, the list says how long the server still makes the player wait.
    hall::windowManager().closeWindowByTag(hall::WindowTag::BuddyRoomInvitePopu, true);
    wait(1s);
    tap("btn_invite");
    wait(1500ms);
    EXPECT_FALSE(shows("buddy_" + std::to_string(bot) + "/btn_invite"));
    EXPECT_TRUE(shows("buddy_" + std::to_string(bot) + "/view_timer"));
}

} // namespace
} // namespace screens
