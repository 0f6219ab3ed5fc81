#include "drive/dummy_robot.h"
#include "games/dummy/protocol/broadcasts.h"
#include "games/dummy/protocol/snapshots.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "wire/table_packets.h"

#include <limits>

namespace dummy {
namespace {

/// What a broken or hostile server may send to a seated player, sent as the server would.
class HostilePackets : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
        robot.awaitDeal();
    }

    template <class Packet>
    void send(const Packet& packet) {
        sandboxServer().hall.send(hall::MyUserData().getId(), packet);
        step();
    }

    int myScore() { return robot.room().table().seats.at(mySeat())->getCurScore(); }
    base::Chips myChips() { return robot.room().table().seats.at(mySeat())->getChip(); }
    int mySeat() { return robot.room().table().seats.getMySeatId(); }

    drive::DummyRobot robot{*this};
};

TEST_F(HostilePackets, AScoreBeyondTheRangeStopsAtItsEnd) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const int before = myScore();
    send(TokenScored{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .score = 50});
    EXPECT_EQ(myScore(), before + 50);
    send(TokenScored{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .score = kMost});
    send(TokenScored{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .score = kMost});
    EXPECT_EQ(myScore(), kMost);
}

TEST_F(HostilePackets, WinningsBeyondTheRangeStopAtItsEnd) {
    constexpr base::Chips kMost = std::numeric_limits<base::Chips>::max();
    const ResultRecord won{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .winMoney = kMost};
    send(GameOver{.user = {won}});
    send(GameOver{.user = {won}});
    EXPECT_EQ(myChips(), kMost);
    EXPECT_EQ(hall::MyUserData().getMoney(), kMost);
}

// An empty seat's id is 0 too: a record with uid 0 that names an empty seat is paid to nobody and shows no row.
TEST_F(HostilePackets, ARecordWithUidZeroBelongsToNobody) {
    auto& seats = robot.room().table().seats;
    const Player* bot = nullptr;
    for (const Player* player : seats.all())
        if (!player->isEmpty() && !player->isUser())
            bot = player;
    ASSERT_NE(bot, nullptr);
    const int seat = bot->getSeatId();
    send(wire::BroadcastStandUp{.uid = bot->getId(), .seatId = seat});
    ASSERT_TRUE(seats.at(seat)->isEmpty());

    // The token's burst still marks the seat's panel; a seat beyond the table has none to mark.
    send(TokenScored{.uid = 0, .seatId = seat, .flowerCard = Token{0x42}, .score = 50});
    EXPECT_EQ(seats.at(seat)->getCurScore(), 0);
    EXPECT_TRUE(shows("anim_token_" + std::to_string(seats.at(seat)->getLocalSeatId())));
    send(TokenScored{.uid = 0, .seatId = 9, .flowerCard = Token{0x52}, .score = 50});

    const int me = hall::MyUserData().getId();
    send(GameOver{.user = {{.uid = 0, .seatId = seat, .totalScore = 99, .winMoney = 5000},
                           {.uid = me, .seatId = mySeat(), .totalScore = 10, .winMoney = -100}}});
    EXPECT_EQ(seats.at(seat)->getChip(), 0);
    until("img_rank_bg_1");
    EXPECT_EQ(textOf("img_rank_bg_1/text_score"), "10");
    EXPECT_FALSE(shows("img_rank_bg_2")) << "no nameless row";
}

// The experience is the server's to give, below zero too; outside the level table it brings no level.
TEST_F(HostilePackets, ANegativeExperienceIsTakenAndChangesNoLevel) {
    const int me = hall::MyUserData().getId();
    const int level = hall::MyUserData().getLevel();
    send(GameOver{.user = {{.uid = me, .seatId = mySeat()}}, .expList = {{.uid = me, .getExp = -5}}});
    EXPECT_EQ(hall::MyUserData().getExp(), -5);
    EXPECT_EQ(hall::MyUserData().getLevel(), level);
}

// A pick-up or a discard that reports no cards left in the user's hand leaves the turn's phase where it was.
TEST_F(HostilePackets, AMoveThatLeavesNoCardsKeepsThePhase) {
    until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    const int me = hall::MyUserData().getId();
    const Card card = robot.room().hand().cards().front();
    send(PickedUp{.uid = me, .seatId = mySeat(), .makeCards = {card}, .makeScore = 0, .cardNumber = 0});
    EXPECT_EQ(robot.room().section(), Section::SECTION_IN_CARD) << "after the pick-up";
    send(Discarded{.uid = me, .seatId = mySeat(), .card = robot.room().hand().cards().front(), .cardNumber = 0});
    EXPECT_EQ(robot.room().section(), Section::SECTION_IN_CARD) << "after the discard";
}

// The meld phase puts the hand down, and a hand put down with one card left has only the knock to offer, also when
// the server's count says more cards are left and the hand itself did not change.
TEST_F(HostilePackets, AMeldPhaseEnteredWithOneCardLeftMovesOnToTheKnock) {
    until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    const int me = hall::MyUserData().getId();
    const CardList cards = robot.room().hand().cards();
    ASSERT_GE(cards.size(), 2U);
    send(PickedUp{.uid = me, .seatId = mySeat(), .makeCards = {cards.begin() + 1, cards.end()}, .cardNumber = 2});
    EXPECT_EQ(robot.room().hand().cards().size(), 1U);
    EXPECT_EQ(robot.room().section(), Section::SECTION_KNOCK);
    EXPECT_EQ(robot.room().table().onlineData.getButtonsState(), Section::SECTION_KNOCK);
    EXPECT_TRUE(robot.room().table().screen.find("btn_knock").getVisible());
    EXPECT_FALSE(robot.room().table().screen.find("btn_dis").getVisible());
}

} // namespace
} // namespace dummy
