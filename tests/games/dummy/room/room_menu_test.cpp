#include "games/dummy/room/dummy_table.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "sandbox/store/bag.h"

#include <gmock/gmock.h>

namespace dummy {
namespace {

TEST_F(DummyTable, TheMoreMenuOpensTheRulesAndFoldsAway) {
    robot.sitAtATable();
    EXPECT_FALSE(shows("view_more"));
    tap("btn_more");
    wait(250ms);
    EXPECT_EQ(textOf("btn_back/text_button"), "ออกห้อง");
    EXPECT_EQ(textOf("btn_help/text_button"), "กติกา");
    EXPECT_FALSE(shows("btn_renewal")) << "an ordinary table sells no time";
    tap("btn_help");
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameRulePopu) != nullptr; }, "the rules");
    wait(400ms);
    EXPECT_FALSE(shows("view_more"));
    EXPECT_TRUE(shows("sc_content"));
    wait(800ms); // the popup takes touches once it has opened
    // The text runs on below the frame: its foot fades out and its top ends clean, until the text is scrolled to its
    // end, when the top fades and the foot ends clean.
    EXPECT_FALSE(shows("img_fadeTop"));
    EXPECT_TRUE(shows("img_fadeFoot"));
    for (int taps = 0; taps < 6 && shows("btn_scrollCue"); ++taps) {
        tap("btn_scrollCue");
        wait(1s);
    }
    EXPECT_FALSE(shows("btn_scrollCue"));
    EXPECT_TRUE(shows("img_fadeTop"));
    EXPECT_FALSE(shows("img_fadeFoot"));
    tap("btn_close");
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameRulePopu) == nullptr; }, "it to close");
}

TEST_F(DummyTable, TappingBesideTheMenuFoldsItAndLeavesThePlayerSeated) {
    robot.sitAtATable();
    tap("btn_more");
    wait(250ms);
    tapAt({1000, 600});
    wait(400ms);
    EXPECT_FALSE(shows("view_more"));
    EXPECT_NE(robot.room().table().seats.getMySeatId(), 0);
}

// While the user holds cards the question warns that the server will play them out.
TEST_F(DummyTable, LeavingAsksFirstAndWarnsOfAutoPlayMidHand) {
    robot.sitAtATable();
    openMenuEntry("btn_back");
    until("btn_confirm");
    wait(800ms);
    EXPECT_EQ(textOf("text_content"), "ยืนยันที่จะออกจากเกมส์หรือไม่?");
    tap("btn_cancel");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu) == nullptr; },
          "the question to close");
    wait(500ms);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);

    robot.awaitDeal();
    openMenuEntry("btn_back");
    until("btn_confirm");
    wait(800ms);
    EXPECT_EQ(textOf("text_content").rfind("ออกห้องตอนนี้ ระบบจะเล่นให้อัตโนมัติ", 0), 0U) << textOf("text_content");
    // The player goes at once, whether or not the server answers.
    server("silent hall");
    tap("btn_confirm");
    waitFor(hall::States::GameLobby, 1s);
}

// The back key asks its own plain question even mid-hand; the auto-play warning belongs to the menu's entry.
TEST_F(DummyTable, TheBackKeyAsksWhetherToLeaveTheRoomAndConfirmingLeavesAtOnce) {
    robot.sitAtATable();
    robot.awaitDeal();
    back();
    until("btn_confirm");
    wait(800ms);
    EXPECT_EQ(textOf("text_content"), "ยืนยันที่จะออกจากห้องนี้หรือไม่?");
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom) << "the key alone must not leave";
    tap("btn_confirm");
    waitFor(hall::States::GameLobby);
}

// A turn left to run out hands the cards to the server, which plays them; the bar's cancel takes them back.
TEST_F(DummyTable, AnIdleTurnIsPlayedByTheServerUntilTheUserCancelsAutoPlay) {
    robot.sitAtATable();
    robot.awaitDeal();
    until([&] { return robot.myTurn(); }, "the user's turn", 120s);
    const std::size_t held = robot.room().hand().cards().size();
    until("img_trustee_bg", 30s);
    until([&] { return !robot.inPlay() || robot.room().hand().cards().size() != held; }, "the server to play", 30s);
    if (robot.inPlay()) {
        EXPECT_EQ(robot.differences(), "");
    }
    tap("btn_cancle_trustee");
    until([&] { return !shows("img_trustee_bg"); }, "the bar to go");
    robot.playHand([&] { EXPECT_FALSE(shows("img_trustee_bg")) << "the user plays again"; });
}

// Taking the head card is a bonus: its token bursts over the user's melds.
TEST_F(DummyTable, TheHeadCardsTokenBurstsOverTheMelds) {
    robot.sitAtATable();
    server("deck Ac Ad 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");
    robot.awaitDeal();
    until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    robot.playMove();
    until("anim_token_3", 5s);
    until(myPanel() + "/anim_group", 1s);
    wait(3s);
    EXPECT_FALSE(shows("anim_token_3")) << "the burst removes itself";
}

// The hint lifts the cards of a pick-up and lights the button that makes it; a move clears the light.
TEST_F(DummyTable, TheHintLightsTheButtonOfTheMoveItSuggests) {
    robot.sitAtATable();
    dealUntilMyTurn("Ac Ad 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");
    tap("btn_tips");
    step();
    EXPECT_EQ(toString(robot.room().hand().selected()), "Ac Ad");
    EXPECT_EQ(toString(robot.room().pile().selected()), "Ah");
    EXPECT_TRUE(shows("btn_first/img_light"));
    EXPECT_TRUE(shows("btn_first/anim_button_light"));
    EXPECT_FALSE(shows("btn_get_new/img_light"));
    tap("btn_first");
    until([&] { return !robot.room().meldsOf(robot.room().table().seats.getMySeatId()).empty(); }, "the pick-up");
    EXPECT_FALSE(shows("btn_first/img_light"));
}

// With two pick-ups on offer, repeated taps go from one to the other and back.
TEST_F(DummyTable, RepeatedHintTapsCycleThroughTheSuggestions) {
    robot.sitAtATable();
    dealUntilMyTurn("Ac Ad Qh Kh 8s 9s 10s | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc 7h Qd Qc Kd | 2s 3s 4s 5s 6s 8c 9c | Ah");
    std::vector<std::string> picked;
    for (int tapCount = 0; tapCount < 3; ++tapCount) {
        tap("btn_tips");
        step();
        picked.push_back(toString(robot.room().hand().selected()));
    }
    EXPECT_THAT(picked[0], testing::AnyOf("Ac Ad", "Qh Kh"));
    EXPECT_NE(picked[1], picked[0]);
    EXPECT_THAT(picked[1], testing::AnyOf("Ac Ad", "Qh Kh"));
    EXPECT_EQ(picked[2], picked[0]);
    EXPECT_EQ(toString(robot.room().pile().selected()), "Ah");
}

// Each tap spends a hint on the server, whose answer sets the badge; without hints the tap only shows the toast.
TEST_F(DummyTable, TheHintSpendsOneAndIsGatedOnTheHintsLeft) {
    robot.sitAtATable();
    const int uid = hall::MyUserData().getId();
    auto& bag = sandboxServer().bag;
    ASSERT_TRUE(bag.take(uid, sandbox::Prop::DummyHint, bag.count(uid, sandbox::Prop::DummyHint)));
    bag.add(uid, sandbox::Prop::DummyHint, 1);
    hall::MyUserData().setDummyTipsCount(0);
    dealUntilMyTurn("Ac Ad 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");

    // No hint known here: only the toast, yet the request still goes out and spends the server's last one.
    EXPECT_EQ(textOf("btn_tips/img_tips_count"), "0");
    tap("btn_tips");
    step();
    EXPECT_TRUE(shows("btn_tips/img_tips_toast"));
    EXPECT_FALSE(shows("btn_first/img_light"));
    EXPECT_TRUE(robot.room().hand().selected().empty());
    until([&] { return bag.count(uid, sandbox::Prop::DummyHint) == 0; }, "the request spent a hint");
    wait(2500ms);
    EXPECT_FALSE(shows("btn_tips/img_tips_toast"));

    // Hints bought elsewhere show on the badge; a tap spends one and the answer counts it down.
    bag.add(uid, sandbox::Prop::DummyHint, 2);
    hall::MyUserData().setDummyTipsCount(2);
    EXPECT_EQ(textOf("btn_tips/img_tips_count"), "2");
    tap("btn_tips");
    step();
    EXPECT_TRUE(shows("btn_first/img_light"));
    EXPECT_EQ(toString(robot.room().hand().selected()), "Ac Ad");
    until([&] { return hall::MyUserData().getDummyTipsCount() == 1; }, "one hint spent");
    EXPECT_EQ(bag.count(uid, sandbox::Prop::DummyHint), 1);
    EXPECT_EQ(textOf("btn_tips/img_tips_count"), "1");

    // The server refuses once none is left there, and the badge falls to 0.
    ASSERT_TRUE(bag.take(uid, sandbox::Prop::DummyHint));
    tap("btn_tips");
    until([&] { return hall::MyUserData().getDummyTipsCount() == 0; }, "the refusal");
    EXPECT_EQ(textOf("btn_tips/img_tips_count"), "0");
}

// Chips bought or given while seated used to be lost to the seat's old figure at the next settlement.
TEST_F(DummyTable, ChipsThatArriveAtTheTableCountInTheNextSettlement) {
    robot.sitAtATable();
    server("chips 123456");
    until(
        [&] {
            const auto* me = robot.room().table().seats.getMyPlayer();
            return me && me->getChip() == 123'456;
        },
        "the seat's chips");
    robot.playHand();
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result");
    const int uid = hall::MyUserData().getId();
    EXPECT_NE(sandboxServer().wallet.balance(uid), 123'456) << "the hand was settled";
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(uid));
    EXPECT_EQ(robot.room().table().seats.getMyPlayer()->getChip(), sandboxServer().wallet.balance(uid));
}

} // namespace
} // namespace dummy
