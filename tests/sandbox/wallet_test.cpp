/*
 * Checks the chip ledger and the bag of props on a database in memory, a new one for each test. A
 * refused change is judged by what it leaves behind as well as by its false.
 */
#include "sandbox/store/wallet.h"

#include "sandbox/store/bag.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace sandbox;

class WalletTest : public testing::Test {
protected:
    base::Clock clock = base::Clock::simulated();
    base::sql::Database db{base::sql::Database::kInMemory};
    Wallet wallet{db, clock};
};

TEST_F(WalletTest, EveryChangeIsALineWithItsReason) {
    wallet.pay(1, 500, "welcome");
    EXPECT_TRUE(wallet.charge(1, 200, "gift"));
    // 500 in and 200 out leave 300, so 301 is one chip too many. The lowest value of a signed type
    // has no positive counterpart, so it must be refused before it is negated.
    for (const Chips refused : {Chips(301), Chips(-5), std::numeric_limits<Chips>::min()})
        EXPECT_FALSE(wallet.charge(1, refused, "gift")) << refused;

    const auto ledger = wallet.ledger(1);
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].amount, -200);
    EXPECT_EQ(ledger[1].reason, "gift");
    EXPECT_EQ(wallet.balance(1), 300);
}

TEST_F(WalletTest, ASettlementIsAllOrNothing) {
    wallet.pay(2, 100, "welcome");
    // Player 2 holds only 100, so the whole settlement fails and player 1 gets nothing of it.
    EXPECT_FALSE(wallet.settle({{1, 150}, {2, -150}}, "hand"));
    EXPECT_EQ(wallet.balance(1), 0);
    EXPECT_TRUE(wallet.settle({{1, 100}, {2, -100}}, "hand"));
    EXPECT_EQ(wallet.balance(1), 100);
    EXPECT_EQ(wallet.balance(2), 0);

    // A settlement beyond the limit is refused, while pay stops the balance at kMostChips.
    EXPECT_FALSE(wallet.settle({{1, std::numeric_limits<Chips>::max()}}, "hand"));
    wallet.pay(1, std::numeric_limits<Chips>::max(), "jackpot");
    EXPECT_EQ(wallet.balance(1), Wallet::kMostChips);
}

TEST_F(WalletTest, AKeyPaysEachPlayerOnce) {
    EXPECT_TRUE(wallet.payOnce(1, 100, "order", "order:7"));
    EXPECT_FALSE(wallet.payOnce(1, 100, "order", "order:7"));
    EXPECT_TRUE(wallet.payOnce(2, 100, "order", "order:7"));
    EXPECT_EQ(wallet.balance(1), 100);
}

TEST_F(WalletTest, TheBagNeverGoesBelowNothing) {
    Bag bag(db);
    bag.add(1, Prop::RoomCard, 1);
    bag.add(1, Prop::RoomCard, 1);
    EXPECT_FALSE(bag.take(1, Prop::RoomCard, 3));
    EXPECT_FALSE(bag.take(1, Prop::RoomCard, -1));
    EXPECT_FALSE(bag.take(1, Prop::DummyHint));
    EXPECT_TRUE(bag.take(1, Prop::RoomCard, 2));
    EXPECT_EQ(bag.count(1, Prop::RoomCard), 0);
}

} // namespace
