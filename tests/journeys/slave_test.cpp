#include "drive/slave_robot.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/king_swap.h"
#include "games/slave/room/played_pile.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/room_controller.h"
#include "games/slave/room/round_flow.h"
#include "games/slave/rules/tribute.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/slave/slave_table.h"
#include "strings/zarn/room.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace slave {
namespace {

using hall::MyUserData;

// A player at a full Slave table of the first room, the bots round him.
class SlaveJourney : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        MyUserData().setMoney(50'000);
        robot.sitAtATable();
        until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    }

    const Player& me() { return *robot.room().table().seats.getMyPlayer(); }

    drive::SlaveRobot robot{*this};
};

// The server refuses a play, then the king's return: the refused play changes nothing and the same turn plays on; the
// refused return is not asked again, and the exchange is made without it when the time is up.
TEST_F(SlaveJourney, EachRefusalLeavesTheTableAsItWas) {
    robot.stackHand("3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks");
    robot.awaitDeal();
    robot.playUntil([&] { return robot.myTurn(); });
    const Cards before = robot.room().hand().cards();
    server("slave-refuse play 4");
    const std::size_t shown = robot.room().pile().plays().size();
    // Nothing lifted yet: the notice, and nothing is sent.
    ASSERT_TRUE(robot.room().hand().selected().empty());
    tap("btn_outcard");
    EXPECT_THAT(textOf("AlarmTip"), testing::HasSubstr(strings::zarn::OUTCARD_TIPS.text()));
    EXPECT_EQ(robot.room().hand().cards(), before);
    robot.move();
    EXPECT_EQ(robot.room().flow().refusals(), 1);
    EXPECT_EQ(robot.room().hand().cards(), before);
    EXPECT_EQ(robot.room().pile().plays().size(), shown);
    EXPECT_TRUE(robot.myTurn());
    robot.move();
    until([&] { return robot.room().hand().cards().size() < before.size(); }, "the play taken");

    robot.playUntil([&] { return robot.owesReturn(); });
    server("slave-refuse return");
    robot.move();
    EXPECT_FALSE(shows("btn_largess"));
    until([&] { return me().getLargess().has_value(); }, "the exchange", 30s);
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// A player who lets the time to say ready go by is stood up: his seat stays empty for him, and a tap on it seats him
// again, asked to get ready once more.
TEST_F(SlaveJourney, StoodUpForNotSayingReadyHeTapsTheEmptySeatAndSitsAgain) {
    until("btn_ready");
    const int seat = me().getSeatId();
    until([&] { return robot.room().table().seats.getMySeatId() == 0; }, "stood up", 40s);
    wait(3s);
    EXPECT_EQ(robot.room().table().seats.getPlayerCount(), SEAT_COUNT - 1);
    EXPECT_TRUE(robot.room().table().seats.at(seat)->isEmpty());
    tap("seat_4/btn_player");
    until([&] { return robot.room().table().seats.getMySeatId() == seat; }, "seated again");
    until("btn_ready");
    tap("btn_ready");
    until([&] { return robot.room().table().state.getStart(); }, "the match", 30s);
}

// A player who lets his turn go by is played for by the server, his hand locked, until he takes it back; a bot's
// pass is marked on its seat until the trick is over.
TEST_F(SlaveJourney, TheServerPlaysForAPlayerWhoWaitsUntilHeTakesHisCardsBack) {
    robot.awaitDeal();
    until([&] { return robot.playedFor(); }, "the server's play", 120s);
    EXPECT_TRUE(shows("view_trusteeship/img_trustee_tips"));
    EXPECT_FALSE(robot.room().hand().touchable());
    // The band stands over the hand, where the turn's buttons stood, and the hand stays in sight and lifts nothing
    // under a finger.
    const auto& band = find("view_trusteeship");
    const auto& hand = find("view_hand");
    EXPECT_LE(band.getAbsolutePos().y + band.getSize().height, hand.getAbsolutePos().y + hand.getSize().height);
    EXPECT_LE(band.getAbsolutePos().y + band.getSize().height, hand.getAbsolutePos().y + 30);
    tapAt(robot.room().handView().pointOf(0));
    EXPECT_TRUE(robot.room().hand().selected().empty());
    tap("btn_trusteeship");
    until([&] { return !robot.playedFor(); }, "the cards back");
    EXPECT_TRUE(robot.room().hand().touchable());
    robot.playUntil([&] {
        return std::ranges::any_of(robot.room().table().seats.all(),
                                   [](const Player* player) { return !player->isUser() && player->getPass(); });
    });
    EXPECT_TRUE(shows("seat_1/img_pass") || shows("seat_2/img_pass") || shows("seat_3/img_pass"));
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// The user takes the crown in the last round from the first round's king: the crown and his first round's badge fly
// to the middle and collide in a burst, then the crown lands on his seat and the slave's badge on the former king's,
// neither seat showing its new rank before its piece arrives.
TEST_F(SlaveJourney, TheUserTakesTheCrownFromTheFirstRoundsKing) {
    const int mine = robot.referee().seatOf(MyUserData().getId());
    std::string deck;
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        if (seat == mine)
            deck += "4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd";
        else if (seat == mine % SEAT_COUNT + 1)
            deck += "3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks";
        deck += seat < SEAT_COUNT ? " | " : "";
    }
    server("slave-deck " + deck);
    until("btn_ready");
    tap("btn_ready");
    robot.awaitDeal();
    robot.stackHand("2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks Qs");
    robot.playUntil([&] { return robot.room().flow().kingSwap().running(); });
    const auto seats = robot.room().table().seats.all();
    const auto formerKing = std::ranges::find_if(seats, [](const Player* player) {
        return !player->isUser() && player->getStatus()[1] == static_cast<int>(Rank::King);
    });
    ASSERT_NE(formerKing, seats.end());
    const std::string theirs = "seat_" + std::to_string((*formerKing)->getLocalSeatId()) + "/img_status";
    EXPECT_TRUE(shows("view_changebg1/img_king"));
    EXPECT_TRUE(shows("view_changebg1/img_slave"));
    EXPECT_FALSE(shows("seat_4/img_status"));
    EXPECT_FALSE(shows(theirs));
    wait(1s);
    EXPECT_TRUE(shows("view_changebg1/img_light"));
    EXPECT_TRUE(shows("view_changebg1/img_coin1"));
    wait(1500ms);
    EXPECT_FALSE(shows("view_changebg1/img_king"));
    EXPECT_TRUE(shows("seat_4/img_status"));
    EXPECT_FALSE(shows(theirs));
    wait(600ms);
    EXPECT_FALSE(shows("view_changebg1"));
    EXPECT_TRUE(shows(theirs));
    EXPECT_EQ(me().getStatus()[2], static_cast<int>(Rank::King));
    EXPECT_EQ((*formerKing)->getStatus()[2], static_cast<int>(Rank::Slave));
    // He is out of cards: the others play the round out.
    until([&] { return !robot.room().table().state.getStart() && robot.room().table().state.getRound() == 0; },
          "the end of the match", 120s);
    EXPECT_EQ(robot.differences(), "");
}

// Table talk from a bot: a phrase in a bubble beside its seat, a face, a prop thrown and a gift that lands on the
// user's seat.
TEST_F(SlaveJourney, ABotTalksThrowsAndGives) {
    server("bot chat ไพ่ดีจัง!");
    until(
        [&] {
            return std::ranges::any_of(std::array{1, 2, 3},
                                       [&](int local) { return shows("chat_" + std::to_string(local)); });
        },
        "the bubble");
    server("bot face 3");
    server("bot prop 2");
    server("bot gift 1 1");
    until([&] { return me().getGiftId() == hall::GiftId{1, 1}; }, "the gift");
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// The result of the match lists all four, and the rules open from the table.
TEST_F(SlaveJourney, TheResultAndTheRules) {
    robot.playMatch();
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result");
    wait(1s);
    for (const char* row : {"king_bg", "queen_bg", "people_bg", "slave_bg"})
        EXPECT_TRUE(shows(std::string(row) + "/text_nick")) << row;
    // The multiplier and the stake are drawn in pictures of their digits, the multiplier with its "times".
    EXPECT_THAT(textOf("gameResultLayout/view_times"), testing::MatchesRegex("[0-9]+b"));
    EXPECT_EQ(textOf("gameResultLayout/img_antetips"), std::to_string(robot.room().table().room.listed.ante));
    tap("gameResultLayout/btn_close");
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) == nullptr; }, "closed");
    wait(1s); // the shade's fading
    tap("btn_rule");
    until("gameRuleLayout/sc_content");
    tap("gameRuleLayout/btn_close");
}

} // namespace
} // namespace slave
