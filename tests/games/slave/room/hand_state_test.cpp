/*
 * Drives HandState the way a finger does and checks which cards end up raised, grey or enabled. A
 * touch is press, then sweepTo, then release, which decides the selection from the cards on the
 * table and the tribute count. Places are indexes into the row as it is shown, so they change with
 * the order of the cards. Locks, enabling, the tribute and the dethroning each limit what a touch
 * can do.
 */
#include "games/slave/room/hand_state.h"

#include "games/slave/cards.h"

#include <gmock/gmock.h>

namespace slave {
namespace {

using Lock = HandState::Lock;

// Turns card names into places, so that the tests need not know where a card lies. The named cards
// must be in the hand: placeOf gives the number of cards for one that is not. selected() sorts by
// rank, so its text does not depend on the order shown.
class SlaveHand : public testing::Test {
protected:
    /// The finger comes down on the first card named and lifts on the last.
    void sweep(const char* from, const char* to, const Cards& table = {}, int tribute = 0) {
        hand.press(placeOf(card(from)));
        hand.sweepTo(placeOf(card(to)));
        hand.release(table, tribute);
    }

    void tap(const char* name, const Cards& table = {}) { sweep(name, name, table); }

    int placeOf(Card wanted) const {
        const Cards cards = hand.cards();
        return static_cast<int>(std::ranges::find(cards, wanted) - cards.begin());
    }

    std::string selected() const { return toString(sortedByRank(hand.selected())); }

    HandState hand;
};

TEST_F(SlaveHand, ShowsItsCardsInTheChosenOrderWhichLastsFromDealToDeal) {
    hand.deal(cards("2s Kd 3c 7h"));
    EXPECT_EQ(toString(hand.cards()), "3c 7h Kd 2s");
    EXPECT_TRUE(hand.toggleOrder());
    EXPECT_EQ(toString(hand.cards()), "2s Kd 7h 3c");
    // Clearing drops the cards but keeps the chosen order, so the next deal is shown descending
    // too.
    hand.clear();
    hand.deal(cards("4c 5c"));
    EXPECT_EQ(toString(hand.cards()), "5c 4c");
    // An empty hand has nothing to turn round and refuses.
    EXPECT_FALSE(HandState().toggleOrder());
}

TEST_F(SlaveHand, IgnoresTheOrderButtonWhileADealReorderOrExchangeRunsAndIsTouchableOnlyWhenNothingHoldsIt) {
    hand.deal(cards("3c 4c 5c"));
    hand.lock(Lock::Animation, true);
    EXPECT_FALSE(hand.toggleOrder());
    EXPECT_EQ(toString(hand.cards()), "3c 4c 5c");
    hand.lock(Lock::AutoPlay, true);
    // Each lock is held on its own: lifting the animation's leaves the automatic play's in force.
    hand.lock(Lock::Animation, false);
    EXPECT_FALSE(hand.touchable());
    tap("4c");
    EXPECT_EQ(selected(), "");
    hand.lock(Lock::AutoPlay, false);
    EXPECT_TRUE(hand.touchable());
}

TEST_F(SlaveHand, TurnsASweepIntoTheWholePlayOfItsLowestValue) {
    hand.deal(cards("5c 5d 6h 9s 10s Js 2d"));
    // One five is touched, but the whole pair comes up.
    tap("5d");
    EXPECT_EQ(selected(), "5c 5d");
    // A sweep whose lowest card is raised lowers what it covers and leaves the other raised cards alone.
    sweep("5d", "6h");
    EXPECT_EQ(selected(), "5c");
    sweep("9s", "Js");
    EXPECT_EQ(selected(), "9s 10s Js");
    // Against a single 10: the lowest swept value with a play is the jack.
    sweep("5c", "Js", cards("10h"));
    EXPECT_EQ(selected(), "9s 10s Js");
    hand.unselectAll();
    sweep("5c", "6h", cards("Ks"));
    EXPECT_EQ(selected(), "");
    tap("2d", cards("Ks"));
    EXPECT_EQ(selected(), "2d");
}

TEST_F(SlaveHand, SweepsOnlyOverTheRowAndLowersEverythingOnATouchBesideIt) {
    hand.deal(cards("3c 4c 5c 9d"));
    hand.press(0);
    // The row has places 0 to 3; one past its end still greys the cards up to the last.
    hand.sweepTo(4);
    for (const HandState::Slot& slot : hand.slots())
        EXPECT_TRUE(slot.grey);
    // Off the other end, the sweep covers nothing, and the release after it raises nothing.
    hand.sweepTo(-1);
    for (const HandState::Slot& slot : hand.slots())
        EXPECT_FALSE(slot.grey);
    hand.release({});
    EXPECT_EQ(selected(), "");
    tap("9d");
    hand.press(std::nullopt);
    EXPECT_EQ(selected(), "");
}

TEST_F(SlaveHand, EnablesOnlyWhatBeatsTheTableAndOpensTheMatchWithTheThreeOfClubs) {
    hand.deal(cards("3c 3h 4c 5c 9d 10d 10s"));
    tap("9d");
    // The 10s beats the 10h by suit and 3c 4c 5c goes as a run in one suit, while 9d and 10d have
    // no play. The raised 9d is lowered as well.
    hand.enableFor(cards("10h"));
    EXPECT_EQ(toString(hand.enabledCards()), "3c 4c 5c 10s");
    EXPECT_EQ(selected(), "");
    tap("9d", cards("10h"));
    EXPECT_EQ(selected(), "");
    // Only cards that can go out together with the 3c stay enabled: 3h in a pair, 4c and 5c in the
    // run.
    hand.enableFor({}, true);
    EXPECT_EQ(toString(hand.enabledCards()), "3c 3h 4c 5c");
    hand.enableFor({});
    EXPECT_EQ(hand.enabledCards().size(), 7u);
}

TEST_F(SlaveHand, KeepsATributeGiversHighestCardsRaisedAndLetsTheKingPickOneByOne) {
    hand.deal(cards("3c 7d 9h As 2c"));
    hand.lockHighest(2);
    EXPECT_EQ(selected(), "As 2c");
    // A giver's count is passed as a negative number and a king's as a positive one. Neither a
    // sweep, unselectAll nor a touch beside the row lowers the two locked cards.
    sweep("3c", "9h", {}, -2);
    hand.unselectAll();
    hand.press(std::nullopt);
    EXPECT_EQ(selected(), "As 2c");

    HandState king;
    king.deal(cards("3c 3d 7d 9h"));
    king.press(0);
    king.sweepTo(1);
    king.release({}, 2);
    EXPECT_EQ(toString(sortedByRank(king.selected())), "3c 3d");
    // A second touch on the 3d lowers that card alone.
    king.press(1);
    king.release({}, 2);
    EXPECT_EQ(toString(king.selected()), "3c");
}

TEST_F(SlaveHand, TakesTheExchangeAndKeepsTheDethronedKingGreyUntilTheRoundIsCleared) {
    hand.deal(cards("3c 4d 9h"));
    hand.exchange(cards("3c 4d"), cards("As 2c"));
    EXPECT_EQ(toString(hand.cards()), "9h As 2c");
    // The hand does not hold the Kd, so nothing is taken out and the Qd is not added either.
    hand.exchange(cards("Kd"), cards("Qd"));
    EXPECT_EQ(toString(hand.cards()), "9h As 2c");

    tap("9h");
    hand.lock(Lock::AutoPlay, true);
    hand.dethrone();
    // Ending the automatic play, as the dethroning does, leaves the hand locked.
    hand.lock(Lock::AutoPlay, false);
    EXPECT_FALSE(hand.touchable());
    // Neither way of enabling cards may lift the grey; only clear() does, further down.
    hand.enableAll(true);
    hand.enableFor({});
    for (const HandState::Slot& slot : hand.slots())
        EXPECT_TRUE(slot.grey && !slot.selected && !slot.enabled) << toString(slot.card);
    hand.clear();
    EXPECT_TRUE(hand.touchable());
}

} // namespace
} // namespace slave
