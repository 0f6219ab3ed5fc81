/*
 * Runs the Facebook invitation popup in a hall where Facebook's dialogs are answered by simulated
 * succeed, fail and cancel buttons. A listener on the sandbox's web server records the calls made
 * after login, so a test can compare what the popup showed, what it sent and what the player was
 * paid. Inviting and recalling take the same course: friends are chosen beforehand, the dialog is
 * answered, a reward call goes out and the list is rebuilt without those reached. Stored sets and
 * the texts of the task stages are checked without opening the popup.
 */
#include "screens/social/fb_invite_popu.h"

#include "common/toolkit.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/facebook_friends.h"
#include "sandbox/server.h"
#include "sandbox/table/bots.h"
#include "strings/common.h"
#include "strings/invitations.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Json;

// An entry counts once its comma is there, so the trailing c and 7 are dropped, and the empty
// entry between two commas is skipped. With digits asked for, they must stand right before the
// comma: x3 gives 3, 4y gives nothing. The result is ordered as text, which puts 12 before 3.
// writeSet ends the last entry with a comma too, so that readSet does not lose it.
TEST(FbInviteSets, AreCommaTerminatedAndRecalledIdsAreDigits) {
    EXPECT_THAT(FbInvitePopu::readSet("a.png,b,,c", false), testing::ElementsAre("a.png", "b"));
    EXPECT_THAT(FbInvitePopu::readSet("12,x3,4y,45,7", true), testing::ElementsAre("12", "3", "45"));
    EXPECT_EQ(FbInvitePopu::writeSet({"12", "45"}), "12,45,");
    EXPECT_EQ(FbInvitePopu::writeSet({}), "");
}

/// A Facebook player, whose phone offers sixty friends to invite.
class FbInviteTest : public support::HallTest {
protected:
    FbInviteTest() {
        reachLobby();
        tap("btn_facebook");
        wait(1s);
        tap("btn_simSucceed");
        // Two simulated dialogs come up in turn; the second is answered after the player is online
        // in the hall.
        until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
        tap("btn_simSucceed");
        wait(2s);
        // Added last, so that the calls made during the login stay out of the record and the tests
        // can count from zero.
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall& call) {
            calls.emplace_back(method, call.param);
        });
    }

    void open(hall::FbInvitePage to = hall::FbInvitePage::Invite) {
        hall::windowManager().showWindow(hall::WindowTag::FbInvitePopu, {.to = to});
        wait(1s);
    }

    // Gives copies in the order of the calls. The size tells how often a method was called, which
    // is how the tests show that a reward was claimed once.
    std::vector<Json> paramsOf(const std::string& method) const {
        std::vector<Json> found;
        for (const auto& [name, param] : calls) {
            if (name == method)
                found.push_back(param);
        }
        return found;
    }

    /// Scrolled to its end without pulling beyond it, the list shows its last built entry.
    bool lastBuilt(const std::string& list, int entry) {
        auto& view = dynamic_cast<ui::ScrollView&>(find(list + "/sv_list"));
        // A negative distance moves towards the end. With a list of 300 in a view of 400 the
        // difference is -100, and max turns it into no movement instead of a pull the other way.
        view.scrollWithDistance(-std::max(0.0, view.getViewLength() - view.getSize().height));
        step();
        const std::string next = list + "/friend_" + std::to_string(entry + 1);
        return shows(list + "/friend_" + std::to_string(entry)) && !shows(next);
    }

    /// Pulled past its end, the list builds its next page.
    void pullPastEnd(const std::string& list) {
        auto& view = dynamic_cast<ui::ScrollView&>(find(list + "/sv_list"));
        // The one unit beyond the end is what asks for the next page; lastBuilt stops exactly at
        // the end so as not to cause this.
        view.scrollWithDistance(-std::max(0.0, view.getViewLength() - view.getSize().height) - 1);
        step();
        // The length is read again, because a new page has made the list longer.
        view.scrollWithDistance(-std::max(0.0, view.getViewLength() - view.getSize().height));
        step();
    }

    std::vector<std::pair<std::string, Json>> calls;
};

// Sixty friends are offered and fifty chosen; 50 times 500 gives the 25,000 that is announced
// first and paid later. The ten others must stay on the list, unpaid.
TEST_F(FbInviteTest, TheFirstFiftyAreChosenAndInvitingThemPaysOnceAndLeavesTheRest) {
    open();
    expect("view_invite/invite_tip1", STR_INVITE_NUM1(50));
    expect("view_invite/invite_tip2", STR_INVITE_NUM2("25,000")); // 500 a friend, the thousands marked
    // Unticked and ticked again, the first friend takes the count to 49 and back, so the sending
    // below still has its full fifty.
    tap("view_friends/friend_1/btn_check");
    expect("view_invite/invite_tip1", STR_INVITE_NUM1(49));
    tap("view_friends/friend_1/btn_check");
    EXPECT_TRUE(lastBuilt("view_friends", 15)) << "a page at a time";

    const base::Chips before = hall::MyUserData().getMoney();
    tap("view_invite/btn_invite");
    wait(500ms);
    tap("btn_simSucceed");
    wait(2s);
    // The size is asserted before the next line reads the first element.
    ASSERT_EQ(paramsOf("Friends.setInviteFriends").size(), 1u);
    EXPECT_EQ(paramsOf("Friends.setInviteFriends")[0]["arrFriends"].size(), 50u);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + 50 * 500);
    // The ten left over are chosen again, and only they.
    EXPECT_TRUE(lastBuilt("view_friends", 10));
    expect("view_invite/invite_tip1", STR_INVITE_NUM1(10));
}

TEST_F(FbInviteTest, AnEmptyListIsNeverShownAsAllChosen) {
    // An empty list means loaded with nobody in it, so the page settles without an answer from
    // Facebook.
    hall::MyUserData().setInviteFriend(std::vector<hall::InvitableFriend>{});
    open();
    EXPECT_TRUE(shows("view_invite/img_noFriend"));
    // None chosen out of none could pass for all chosen; the label must still offer to select all,
    // on a grey button.
    expect("view_invite/btn_selectAll/text_select", STR_SELECT_ALL.text());
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("view_invite/btn_selectAll")).isGray());
}

TEST_F(FbInviteTest, AFriendListThatFailsToLoadLeavesThePageEmptyWithItsButtonsAtRest) {
    // Unlike an empty list, nullopt means not loaded yet: the popup asks Facebook on opening, and
    // that request is the one failed below.
    hall::MyUserData().setInviteFriend(std::nullopt);
    open();
    tap("btn_simFail");
    wait(500ms);
    EXPECT_TRUE(shows("view_invite/img_noFriend"));
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("view_invite/btn_invite")).isGray());
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("view_invite/btn_selectAll")).isGray());
}

TEST_F(FbInviteTest, ARecallPaysForExactlyThoseItReachedAndOnlyOnceItWasSent) {
    // Sixty old friends, ten more than one recall takes. Each has two numbers, sitemid 9001 to
    // 9060 and mid 1 to 60, which shows what is used where: the claim carries mid, the stored set
    // sitemid.
    sandboxServer().web.replace("Friends.callOldFriendToPlayList", [](const sandbox::WebCall&) {
        Json list = Json::array();
        for (int each = 1; each <= 60; ++each)
            list.push({{"sitemid", std::to_string(9000 + each)}, {"name", "เก่า"}, {"micon", ""}, {"mid", each}});
        return sandbox::WebReply(list);
    });
    open(hall::FbInvitePage::Recall);
    expect("view_callback/invite_tip1", STR_INVITE_NUM1(50));

    // Backed out of in Facebook's dialog: nobody counts as recalled, and the list is kept for this login.
    tap("view_callback/btn_callback");
    wait(500ms);
    tap("btn_simCancel");
    wait(1s);
    EXPECT_TRUE(paramsOf("Friends.rewardCallOldFriend").empty());
    hall::windowManager().closeWindowByTag(hall::WindowTag::FbInvitePopu, true);
    wait(1s);
    // The stored set is read after the popup has closed, here and at the end of the test; after
    // the cancelled dialog it is still empty.
    EXPECT_EQ(hall::gameSetting().getCallbackIdFb(), "");
    open(hall::FbInvitePage::Recall);
    expect("view_callback/invite_tip1", STR_INVITE_NUM1(50));
    EXPECT_EQ(paramsOf("Friends.callOldFriendToPlayList").size(), 1u);

    // One more chosen by hand beyond the fifty: it is not sent, so it is neither paid for nor taken off the list.
    for (int page = 2; page <= 4; ++page)
        pullPastEnd("view_callbackList");
    // Friend 55 has no row until its page is built. At fifteen rows a page, as in the invitation
    // list, the fourth page holds 46 to 60, hence the three pulls beyond the first page.
    tap("view_callbackList/friend_55/btn_check");
    expect("view_callback/invite_tip1", STR_INVITE_NUM1(51));
    tap("view_callback/btn_callback");
    wait(500ms);
    tap("btn_simSucceed");
    wait(1s);
    const auto claims = paramsOf("Friends.rewardCallOldFriend");
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_EQ(claims[0]["fids"].size(), 50u);
    // The mids run from 1 to 50 in the order of the list, so friend 55, ticked last, was left out.
    // He is among 51 to 60, the ten rows still listed.
    EXPECT_EQ(claims[0]["fids"][0].asInt(), 1);
    EXPECT_EQ(claims[0]["fids"][49].asInt(), 50);
    EXPECT_TRUE(lastBuilt("view_callbackList", 10));
    EXPECT_FALSE(shows("view_callback/invite_tip1")) << "the rebuild after a recall chooses none";

    hall::windowManager().closeWindowByTag(hall::WindowTag::FbInvitePopu, true);
    wait(1s);
    // 9001 belongs to the first friend recalled and 9051 to the first one who was not, so the two
    // mark the edges of what was sent.
    const auto recalled = FbInvitePopu::readSet(hall::gameSetting().getCallbackIdFb(), true);
    EXPECT_EQ(recalled.size(), 50u);
    EXPECT_TRUE(recalled.contains("9001"));
    EXPECT_FALSE(recalled.contains("9051"));
}

TEST_F(FbInviteTest, TheSandboxPaysARecallOncePerFriendAndDay) {
    open(hall::FbInvitePage::Recall);
    // The sandbox offers no more friends than it has bots, so the expected number is the smaller
    // of the two. With 12 of them, say, both the tip and the payment come to 12,000.
    const auto bots = static_cast<int>(std::min<std::size_t>(sandbox::FacebookFriends::kRecallable,
                                                             sandboxServer().module<sandbox::Bots>().all().size()));
    expect("view_callback/invite_tip2", STR_INVITE_NUM2(ToolKit::skipMoney(bots * 1000)));
    const base::Chips before = hall::MyUserData().getMoney();
    tap("view_callback/btn_callback");
    wait(500ms);
    tap("btn_simSucceed");
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + bots * 1000);
    // After the payment the recalled friends are gone from the page, and its text says that nobody
    // is left.
    expect("view_callback/text_tip", STR_FB_CALLBACK_NO_FRIEND);
}

TEST_F(FbInviteTest, TheTaskPanelUnfoldsWithItsStagesAndFoldsAway) {
    // Set before the popup opens, so that the panel's progress reads 2 when it unfolds.
    server("invite 2");
    open();
    tap("btn_inviteTask");
    wait(1s);
    ASSERT_TRUE(shows("img_taskBg"));
    expect("img_taskBg/view_textProgress", "2");
    // The first stage's text takes its first friend, its last friend and its reward: 1, 3 and
    // 5000.
    expect("img_taskBg/sv_task", common::format(STR_INVITE_SUCCESS_REWARD.texts()[0], {1, 3, 5000}));
    tap("btn_taskClose");
    wait(1s);
    EXPECT_FALSE(shows("img_taskBg"));
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_inviteTask")).getEnable());

    // The panel lies over the popup as a popup over another: it dims what is beneath, and the back key or a tap
    // beside it puts only the panel away.
    for (const bool byBack : {true, false}) {
        // Both rounds start from the folded state, so the second also shows that the panel can be
        // unfolded after the back key has put it away.
        tap("btn_inviteTask");
        wait(1s);
        ASSERT_TRUE(shows("img_taskBg"));
        EXPECT_TRUE(shows("img_taskShade"));
        if (byBack)
            back();
        else
            tapAt({160, 600});
        wait(1s);
        EXPECT_FALSE(shows("img_taskBg")) << byBack;
        EXPECT_FALSE(shows("img_taskShade")) << byBack;
        EXPECT_TRUE(shows("lobbyFbInvitePopu")) << byBack;
    }
    // With the panel folded, the same key closes the popup itself.
    back();
    wait(1s);
    EXPECT_FALSE(shows("lobbyFbInvitePopu"));
}

TEST_F(FbInviteTest, TheTaskStagesAreBoundedThenOpenEachReachedByTheCount) {
    // A stage begins one past the threshold before it: thresholds 3 and 10 give 1 to 3, 4 to 10,
    // and from 11 on. The last stage takes the open text, so a lone stage with threshold 5 is
    // written as from 1, and a count of 1 reaches it. For the bounded stages rewardtype picks the
    // text, 1 the first and 2 the second. A count of 10 reaches the second stage and is one short
    // of the open one.
    const auto texts = STR_INVITE_SUCCESS_REWARD.texts();
    const auto one = FbInvitePopu::stageLines({{.threshold = 5, .rewardtype = 1, .rewardNum = 900}}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, common::format(texts[2], {1, 900}));
    EXPECT_TRUE(one[0].reached);

    const auto three = FbInvitePopu::stageLines({{3, 1, 5000}, {10, 2, 10}, {11, 1, 20000}}, 10);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].text, common::format(texts[0], {1, 3, 5000}));
    EXPECT_EQ(three[1].text, common::format(texts[1], {4, 10, 10}));
    EXPECT_EQ(three[2].text, common::format(texts[2], {11, 20000}));
    EXPECT_TRUE(three[1].reached);
    EXPECT_FALSE(three[2].reached) << "the open stage needs more than the one before it";
}

class GuestFbInviteTest : public support::HallTest {};

// The recall page opens for a player without Facebook too, but shows the request to log in where a
// list would stand.
TEST_F(GuestFbInviteTest, AGuestIsAskedToLogInWithFacebookToRecall) {
    logIn();
    wait(2500ms);
    hall::windowManager().showWindow(hall::WindowTag::FbInvitePopu, {.to = hall::FbInvitePage::Recall});
    wait(1s);
    expect("view_callback/text_tip", STR_FB_CALLBACK_LOGIN_FB);
    EXPECT_TRUE(shows("view_callback/img_noFriend"));
    for (const char* button : {"view_callback/btn_selectAll", "view_callback/btn_callback"})
        EXPECT_TRUE(dynamic_cast<ui::Button&>(find(button)).isGray()) << button << " has nobody to act on";
    EXPECT_FALSE(shows("view_invite"));
}

} // namespace
} // namespace screens
