#include "games/mixed_ten/cards.h"
#include "games/mixed_ten/rules/pairs.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

using namespace RoomCardTools;

TEST(MixedTenCard, TheByteIsSuitTimesSixteenPlusValueWithDiamondsFirst) {
    EXPECT_EQ(Card(0x01), Card(Suit::Diamonds, kAce));
    EXPECT_EQ(Card(0x1C), Card(Suit::Clubs, 12));
    EXPECT_EQ(Card(0x3D).orderKey(), 55);
    EXPECT_EQ(toString(Card(0x28)), "8h");
    EXPECT_FALSE(Card(0x0E).valid());
    EXPECT_FALSE(Card(0x41).valid());
    EXPECT_EQ(toString(Card(0x40)), "??");
    EXPECT_EQ(parseCards("Kd 10c As").value(), (CardList{Card(0x0D), Card(0x1A), Card(0x31)}));
    EXPECT_FALSE(parseCards("Kd 1x"));
}

TEST(MixedTenPairs, CardsBelowTenSumToTenAndTheRestMatchTheirOwnValue) {
    EXPECT_TRUE(isPair(1, 9));
    EXPECT_TRUE(isPair(5, 5));
    EXPECT_TRUE(isPair(10, 10));
    EXPECT_TRUE(isPair(13, 13));
    EXPECT_FALSE(isPair(10, 0));
    EXPECT_FALSE(isPair(11, 12));
    EXPECT_FALSE(isPair(4, 4));
    // The first decides: an ace looks for a nine, a ten only for a ten.
    EXPECT_FALSE(isPair(10, 1));
}

TEST(MixedTenPairs, TheWildValueNamesItsDeadPartner) {
    struct Case {
        int wild;
        int dead; // 0 for none
    };
    for (const Case& c : {Case{1, 9}, {2, 8}, {4, 6}, {5, 0}, {6, 4}, {9, 1}, {10, 0}, {13, 0}}) {
        for (int value = kAce; value <= kKing; ++value) {
            const Card card(Suit::Hearts, value);
            EXPECT_EQ(isDead(card, c.wild), value == c.dead) << c.wild << " " << value;
            EXPECT_EQ(isWild(card, c.wild), value == c.wild);
        }
    }
    EXPECT_FALSE(isDead(Card(Suit::Hearts, 9), std::nullopt));
    EXPECT_FALSE(isWild(Card(Suit::Hearts, 9), std::nullopt));
}

TEST(MixedTenPairs, ThreePairsWinAndAWildCardStandsInForAnyLiveCard) {
    struct Case {
        const char* hand;
        Wild wild;
        bool wins;
    };
    const Case cases[] = {
        {"Ks Kd 8h 2c 3d 7c", std::nullopt, true},
        {"Ks Kd 8h 2c 3d 7c", 3, false}, // the sevens are dead, and the three wild cannot save one
        {"Ks Kd 8h 2c 3d Jc", 3, true},  // the wild three takes the jack
        {"Ks Kd 8h 2c 3d 3c", 3, true},  // two wild cards pair each other
        {"Ks Kh Kd 8h 2c Qc", std::nullopt, false},
        {"5s 5d 10h 10c Jd Jc", 7, true},
        {"5s 5d 10h 10c Jd Jc", 5, true}, // fives are wild and nothing is dead
        {"4s 6d 4h 6c 4d 6h", std::nullopt, true},
        {"9s Ad 9h Ac 9d", std::nullopt, false}, // five cards never win
        {"9s Ad 9h Ac 9d 9c", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<CardList> hand = parseCards(c.hand);
        EXPECT_EQ(hand && isWinningHand(*hand, c.wild), c.wins) << c.hand;
    }
    EXPECT_TRUE(completes(cards("Ks Kd 8h 2c 3d"), cards("7h")[0], std::nullopt));
    EXPECT_FALSE(completes(cards("Ks Kd 8h 2c 3d"), cards("6h")[0], std::nullopt));
}

TEST(MixedTenSort, PairsComeFirstThenWildCardsThenTheRestDescending) {
    struct Case {
        const char* hand;
        Wild wild;
        const char* sorted;
        const char* tips;
    };
    const Case cases[] = {
        {"Ks Kd 8h 2c 7c 3h", 3, "Ks Kd 8h 2c 3h 7c", "7c"},
        {"9s Ah 5d 5c Qc Jh", 12, "9s Ah 5c 5d Qc Jh", "Jh"},
        {"Ks Kh Kd", std::nullopt, "Ks Kh Kd", "Kd"},
        {"Ks 9h 7c 6d 2d", 3, "Ks 9h 7c 6d 2d", "7c"},
        {"6s 4h 4c", std::nullopt, "6s 4h 4c", "4c"},
        {"5s 5d 8h", 5, "5s 5d 8h", "8h"},
        {"10h 10d Ac", std::nullopt, "10h 10d Ac", "Ac"},
        {"Jc", std::nullopt, "Jc", "Jc"},
        {"Jc", 11, "Jc", ""},
        {"", 4, "", ""},
        {"Ks Kd 9h Ac", 2, "Ks Kd 9h Ac", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toString(sortByMixedTen(cards(c.hand), c.wild)), c.sorted) << c.hand;
        EXPECT_EQ(toString(getTipsArray(cards(c.hand), c.wild)), c.tips) << c.hand;
    }
}

// A winning hand goes out in its couples, so that each pair shown pairs: a wild card stands before the loose card it
// pairs, and two wild cards left over pair each other. A hand with a dead card or too few wild cards stays as sorted.
TEST(MixedTenSort, AWinningHandLiesInCouplesEachWildBesideTheCardItPairs) {
    struct Case {
        const char* hand;
        Wild wild;
        const char* couples;
    };
    const Case cases[] = {
        {"3d Qd 9h 2h Qs Ac", 12, "9h Ac Qs 3d Qd 2h"}, {"Ks 7c 3h Kd 8h 2c", 3, "Ks Kd 8h 2c 3h 7c"},
        {"3s Ks Kd 8h 3h 2c", 3, "Ks Kd 8h 2c 3s 3h"},  {"5s 5d 5h 5c 9h Ac", 5, "9h Ac 5s 5h 5c 5d"},
        {"Ks Kd 8h 2c 7c 3h", 3, "Ks Kd 8h 2c 3h 7c"},  {"Ks Qh 6d 2d 3h Jc", 3, "3h Ks Qh Jc 6d 2d"},
    };
    for (const Case& c : cases) {
        const CardList shown = sortInPairs(cards(c.hand), c.wild);
        EXPECT_EQ(toString(shown), c.couples) << c.hand;
        if (!isWinningHand(shown, c.wild))
            continue;
        for (std::size_t i = 0; i + 1 < shown.size(); i += 2)
            EXPECT_TRUE(pairUp(shown[i], shown[i + 1], c.wild)) << c.hand << " couple " << i / 2;
    }
}

} // namespace
} // namespace mixed_ten
