/*
 * Checks card encoding, sorting, meld finding, pick-up hints, discard warnings, one-shot knocks
 * and chip settlement without a table or server. Hands are written as text such as "7c 7d 7h",
 * with " | " between melds, and most results are turned back into text, so the order of cards and
 * melds in a result is checked too. The tests share no state. Most compare fixed tables of cases;
 * one compares two ways of judging a knock over shuffled deals.
 */
#include "games/dummy/cards.h"
#include "games/dummy/rules/hints.h"
#include "games/dummy/rules/knock.h"
#include "games/dummy/rules/scoring.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace dummy::CardTools {
namespace {

using testing::ElementsAre;

TEST(DummyCards, TravelAsSuitTimesSixteenPlusRankAndSortWithTheAceOnTop) {
    // Clubs, diamonds, hearts and spades are suits 0 to 3: 42 is 2 * 16 + 10, the ten of hearts.
    // Rank 14 exists in no suit, so 14 prints as unknown, as 255 does.
    EXPECT_EQ(toString({Card(1), Card(2), Card(29), Card(42), Card(60), Card(14), Card(255)}), "Ac 2c Kd 10h Qs ?? ??");
    EXPECT_EQ(toString(sortCardsByValue(cards("As Ks 3c Ac 2s 2c"))), "2c 2s 3c Ks Ac As");
    EXPECT_EQ(toString(sortCardsByType(cards("Ac 2h Kc 3c"))), "3c Kc Ac 2h");
}

TEST(DummyMelds, AreSetsOrRunsWithTheAceOnlyAboveTheKing) {
    for (const CardList& meld : melds("Qs As Ks | 7c 7d 7h 7s | 4d 2d 3d 5d"))
        EXPECT_TRUE(isMakeUp(meld)) << toString(meld);
    for (const CardList& other :
         melds("Ah 2h 3h | Kd Ad 2d | 7c 7d | 5h 6h 8h | 5h 6h 7c | 5h 6h 7h 7c 7d | 5h 6h 6h 7h"))
        EXPECT_FALSE(isMakeUp(other)) << toString(other);
    // The melds found may overlap: 7h stands in both the set and the run. A caller that lays them
    // down has to choose between them.
    EXPECT_EQ(toString(getAllMakeUpCards(cards("As 5h 6h 7h 7c 7d Ks 8h Qs 2s"))), "7c 7d 7h | 5h 6h 7h 8h | Qs Ks As");
}

TEST(DummyMelds, TakeOnlyTheCardsThatExtendThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ah Qh Kh", "Jh"}, {"2h 3h 4h", "5h"}, {"Kd Jd Qd", "Ad 10d"}, {"9c 9d 9h", "9s"}, {"5h 6h", ""}};
    for (const auto& [meld, fitting] : cases)
        EXPECT_EQ(toString(getLostDummyCardsValue(removeCards(fullDeck(), cards(meld)), {cards(meld)})), fitting);
    // One group comes back for each meld, so 7h, which fits both, is listed twice, and 2c not at
    // all.
    EXPECT_EQ(toString(getAllDepositCards2(cards("7h 2c"), melds("7c 7d 7s | 4h 5h 6h"))), "7h | 7h");
}

TEST(DummyHints, SuggestPickUpsThatLeaveACardDeepestFirst) {
    struct Case {
        const char *pile, *hand, *hints;
    };
    // The pile is written bottom first. A hint needs a card from the hand as well as the pile, and
    // at least one card must remain afterwards: 5h 7h with 6h leaves nothing, while a Kc lying
    // between them stays in the hand and makes the same run allowed.
    const Case cases[] = {
        {"4s 7c Jd 7d", "7h 2c 9s", "7c 7d 7h"},
        {"5h Kc 7h", "6h", "5h 6h 7h"},
        {"5h 7h", "6h", ""},
        {"5h 6h 7h", "2c 9c 9d 9s", ""},
        {"Kd 9s 5c 3h", "3c 3d 5d 5h 9c 9d", "9c 9d 9s | 5c 5d 5h | 3c 3d 3h"},
        {"Kd 5c", "5d 5h 3c 4c", "5c 5d 5h | 3c 4c 5c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toString(getInCardTipsCards(cards(c.hand), cards(c.pile))), c.hints) << c.pile;
    // Taking 7c brings up everything above it: 7h goes into the meld, Jd joins the hand, and 4s
    // stays in the pile below.
    EXPECT_EQ(toString(getHandCardAfterMake(cards("7h 2c 9s"), cards("4s 7c Jd 7d"), cards("7c 7d 7h"))), "2c 9s Jd");
}

TEST(DummyHints, MarkDangerousDiscards) {
    struct Case {
        const char *pile, *head, *table, *hand, *marks;
    };
    // Each digit marks the hand card in the same position. A 2 completes a meld with the pile or
    // fits one on the table; a 1 leaves a meld one card short, as 10s beside Qs does. The head
    // card counts only while it lies in the pile: 7s scores 0 when just 3d is there.
    const Case cases[] = {
        {"5h 6h", "Kd", "", "7h 8h 3h", "200"},
        {"Qs", "Kd", "", "10s 9s As Qh 2s", "10110"},
        {"As", "Kd", "", "Qs 2c", "10"},
        {"2c", "Kd", "", "Ac 4c 5c 2h", "0101"},
        {"7h", "7h", "", "4h 5h 9h 10h 7s 8s", "011010"},
        {"As", "As", "", "Ks 2s Js", "100"},
        {"3d", "7h", "", "7s", "0"},
        {"7h", "7h", "4s 5s 6s", "7s 7c", "21"},
    };
    for (const Case& c : cases) {
        std::string marks;
        for (const Danger mark : getDangerMarks(cards(c.hand), cards(c.pile), melds(c.table), cards(c.head).front()))
            marks += std::to_string(static_cast<int>(mark));
        EXPECT_EQ(marks, c.marks) << c.hand;
    }
}

TEST(DummyOneShotKnock, MeldsWhatItCanAndLaysOffTheRest) {
    struct Case {
        const char *hand, *table;
        bool possible;
        const char* melds;
    };
    // At most one card may be left without a place. With 4h 5h 6h 6c 6d, using 6h in the run
    // strands two sixes and using it in the set strands 4h 5h, so the knock fails. 8h fits 4h 5h
    // 6h only after 7h has been laid off there, although the hand lists it first.
    const Case cases[] = {
        {"3h 4h 5h 6h 6c 6d", "", true, "3h 4h 5h | 6c 6d 6h"}, {"4h 5h 6h 6c 6d", "6s 7s 8s", false, ""},
        {"4h 5h 6h 7h 5c 5d", "2d 3d 4d", true, "4h 5h 6h 7h"}, {"8h 7h Kc", "4h 5h 6h", true, ""},
        {"8h 7h Kc", "7c 7d 7s | 4h 5h 6h", true, ""},          {"2c 9d", "4h 5h 6h", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCanKnockOnce(cards(c.hand), melds(c.table)), c.possible) << c.hand;
        EXPECT_EQ(toString(getKnockOnceTable(cards(c.hand), melds(c.table))), c.melds) << c.hand;
    }
}

// The check lets a card stay on every meld that takes it, while the server's referee plans one meld per card and then
// lays the cards off by that plan: on any table the two must agree, or a knock that the button offers is refused.
TEST(DummyOneShotKnock, TheLayOffCheckAgreesWithAPlanOfOneMeldPerCard) {
    // The fixed seed repeats the same deals from run to run, so a failure can be reproduced.
    std::mt19937 random(20261229);
    int possible = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        CardList deck = fullDeck();
        std::ranges::shuffle(deck, random);
        // The table's melds are sets and runs found among a stretch of the deck, no card in two; the hand is drawn
        // from the cards after it.
        const auto split = deck.begin() + 30;
        MeldList table;
        CardList onTable;
        for (const CardList& meld : getAllMakeUpCards(CardList(deck.begin(), split))) {
            // Melds found in the stretch can share cards; the first one found keeps them and later
            // ones that overlap it are dropped.
            if (std::ranges::none_of(meld, [&](Card card) { return isContainValue(onTable, card); })) {
                table.push_back(meld);
                onTable.insert(onTable.end(), meld.begin(), meld.end());
            }
        }
        // Two to six cards, starting where the table's stretch ends, so no card is both in the
        // hand and on the table.
        const CardList hand(split, split + 2 + static_cast<int>(random() % 5));
        // The extra one is the single card that may remain without a meld to go to.
        const bool planned = hand.size() <= planDeposits(hand, table).size() + 1;
        ASSERT_EQ(isCanKnockByDeposit(hand, table), planned) << toString(hand) << " on " << toString(table);
        possible += planned ? 1 : 0;
    }
    EXPECT_GT(possible, 100) << "the deals must reach the interesting case";
}

TEST(DummyScoring, SettlesEveryPairAndTakesNoMoreThanAPlayerHolds) {
    EXPECT_EQ(pointsOf(cards("2c 9d 10h Ks Ah")), 45);
    // Each pair settles its score difference times 10: the first player wins 120 * 10 + 60 * 10 =
    // 1800, the second loses 1200 + 600, and the third loses 600 and wins 600.
    EXPECT_THAT(settle({{100, 9000}, {-20, 9000}, {40, 9000}}, 10), ElementsAre(1800, -1800, 0));
    // The loser's 300 go two to one; the middle player passes on the 100 just won with the 50 held.
    EXPECT_THAT(settle({{100, 9000}, {-20, 300}, {40, 50}}, 10), ElementsAre(350, -300, -50));
}

} // namespace
} // namespace dummy::CardTools
