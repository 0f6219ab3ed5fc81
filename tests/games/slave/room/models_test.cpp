/*
 * Checks how far each reset of the table and seat records reaches. For a seat, the three resets
 * run on one object from the narrowest to the widest, so what one leaves standing is there for the
 * next to clear. A copy taken beforehand shows that none of them touches it.
 */
#include "games/slave/room/models.h"

#include "games/slave/cards.h"

#include <gmock/gmock.h>

namespace slave {
namespace {

using testing::ElementsAre;

// Clearing the table starts its match afresh but keeps the ready time that the server last told.
TEST(SlaveTableState, ClearKeepsTheReadyTime) {
    TableState table;
    table.setReadyTime(35).setRound(2).setStart(true).setAnte(500).setRemainPlayCardTime(4);
    table.clear();
    EXPECT_EQ(table.getReadyTime(), 35);
    EXPECT_EQ(table.getRound(), 0);
    EXPECT_FALSE(table.getStart());
    EXPECT_EQ(table.getAnte(), 0);
    EXPECT_EQ(table.getRemainPlayCardTime(), 0);
}

TEST(SlaveSeat, ClearsARoundAMatchOrTheWholeSeatAndItsCopyKeepsTheMatch) {
    Player seat;
    seat.setId(77);
    seat.setSeatId(3).setLocalSeatId(1).setNick("ก้อง").setChip(900);
    seat.setScores({0, 2, -1}).setStatus({0, 1, 4}).setTotalScore(1).setWinMoney(250).setFee(12);
    seat.setCardNumber(5).setTribute(2).setKingToSlave(true).setLeftCards(cards("3c 4d")).setBeReady(true);
    const std::shared_ptr<Player> result = seat.copy();

    seat.clearTurnData();
    EXPECT_EQ(seat.getCardNumber(), Player::kNoCardCount);
    EXPECT_EQ(seat.getTribute(), 0);
    EXPECT_FALSE(seat.getKingToSlave());
    EXPECT_TRUE(seat.getLeftCards().empty());
    EXPECT_THAT(seat.getStatus(), ElementsAre(0, 1, 4));
    EXPECT_TRUE(seat.getBeReady());

    // Scores outlive this reset, while the status falls to zeros of the same length and not to an
    // empty list.
    seat.clearRoundData();
    EXPECT_THAT(seat.getScores(), ElementsAre(0, 2, -1));
    EXPECT_THAT(seat.getStatus(), ElementsAre(0, 0, 0));
    EXPECT_EQ(seat.getWinMoney(), 0);
    EXPECT_FALSE(seat.getBeReady());

    // The seat counts as empty although both seat numbers stay, so emptiness does not depend on
    // them.
    seat.clear();
    EXPECT_TRUE(seat.isEmpty());
    EXPECT_EQ(seat.getSeatId(), 3);
    EXPECT_EQ(seat.getLocalSeatId(), 1);
    EXPECT_THAT(seat.getScores(), ElementsAre(0, 0, 0));

    // The copy must still hold the values from before the resets, so its status list cannot be
    // shared with the seat.
    EXPECT_EQ(result->getId(), 77);
    EXPECT_EQ(result->getNick(), "ก้อง");
    EXPECT_THAT(result->getStatus(), ElementsAre(0, 1, 4));
    EXPECT_EQ(result->getWinMoney(), 250);
    EXPECT_EQ(result->getFee(), 12);
}

} // namespace
} // namespace slave
