/*
 * Pins down how a hand is recognised and when it beats the hand on the table. Recognition sorts
 * the points and yields a type with an optional key card; the verdict test feeds that type and key
 * into isLegal, as a caller has to. Each play is judged with three table settings, because
 * kKingGame accepts fewer hands than the others. Hands are plain point values, and an equal key
 * gives a verdict of 0.
 */
#include "legacy/games/card_compare/room_card_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace legacy::card_type {
namespace {

TEST(CardTypes, AreRecognisedFromSortedPoints) {
    struct Case {
        std::vector<int> cards;
        PlayType type;
        std::optional<int> key;
    };
    // A run has three to six cards, its highest card is the key, and 15 cannot be part of it:
    // 12-13-14 has key 14, while 13-14-15 is an error. Singles, pairs and fours of 15 are still
    // valid. An error has no key at all, which is why the key is optional.
    const std::vector<Case> cases{
        {{9, 7, 8}, kCT_ONE_LINE_3, 9},
        {{12, 13, 14}, kCT_ONE_LINE_3, 14},
        {{13, 14, 15}, kCT_ERROR, {}},
        {{15}, kCT_SINGLE, 15},
        {{15, 15}, kCT_DOUBLE, 15},
        {{15, 15, 15, 15}, kCT_FOUR, 15},
        {{5, 6}, kCT_ERROR, {}},
        {{5, 5, 6}, kCT_ERROR, {}},
        {{4, 4, 4}, kCT_THREE, 4},
        {{4, 4, 4, 4}, kCT_FOUR, 4},
        {{6, 4, 5, 3}, kCT_ONE_LINE_4, 6},
        {{3, 4, 5, 6, 7}, kCT_ONE_LINE_5, 7},
        {{10, 11, 12, 13, 14, 9}, kCT_ONE_LINE_6, 14},
        {{10, 11, 12, 13, 14, 15}, kCT_ERROR, {}},
        {{4, 4, 4, 4, 4}, kCT_ERROR, {}},
        {{3, 3, 4, 4, 5, 5}, kCT_ERROR, {}},
        {{3, 4, 5, 6, 7, 8, 9}, kCT_ERROR, {}},
        {{}, kCT_ERROR, {}},
    };
    for (Case c : cases) {
        // getCardType reorders its argument, so it gets a copy and c.cards keeps the order of the
        // row for the failure message.
        std::vector<int> cards = c.cards;
        const Recognised found = getCardType(cards);
        EXPECT_EQ(found.type, c.type) << ::testing::PrintToString(c.cards);
        EXPECT_EQ(found.keyCard, c.key) << ::testing::PrintToString(c.cards);
        EXPECT_TRUE(std::ranges::is_sorted(cards)) << "sorted in place";
    }
}

TEST(CardTypes, RecognisersApplyOnlyTheirOwnSizeTest) {
    const std::vector<int> four{7, 7, 7, 7};
    const std::vector<int> six{7, 7, 7, 7, 7, 7};
    // A true result does not mean an exact pair or triple: four equal cards pass isDouble and six
    // pass isThree. Six is no multiple of four, and isFour refuses it. getCardType therefore has
    // to settle the exact size itself.
    EXPECT_TRUE(isDouble(four).ok);
    EXPECT_TRUE(isThree(six).ok);
    EXPECT_FALSE(isFour(six).ok);
    // Positions count from one here: 1, 3 and 5 hold 3, 4 and 5, and the nines between them are
    // skipped.
    EXPECT_TRUE(isLine(std::vector<int>{3, 9, 4, 9, 5}, 1, 5, 2)) << "every second entry";
    EXPECT_FALSE(isLine(std::vector<int>{14, 15}));
    EXPECT_TRUE(isLine(std::vector<int>{15})) << "the limit binds only runs of more than one";
    EXPECT_TRUE(isAllSame({}));
    EXPECT_TRUE(isError());
}

TEST(CardTypes, QuickSortOrdersASliceInPlace) {
    std::vector<int> cards{9, 3, 14, 3, 7, 2, 11};
    // Both bounds are inclusive and count from zero, unlike those of isLine. Entries 1 to 5, which
    // are 3, 14, 3, 7, 2, become 2, 3, 3, 7, 14, while the 9 and the 11 outside stay put.
    quickSort(cards, 1, 5);
    EXPECT_EQ(cards, (std::vector<int>{9, 2, 3, 3, 7, 14, 11}));
    quickSort(cards, 0, 6);
    EXPECT_EQ(cards, (std::vector<int>{2, 3, 3, 7, 9, 11, 14}));
}

// One row of the verdict table. No table hand means that the play leads; 1 is a legal play, 0 a
// tie on the key card and -1 a refusal. The type is reported even for a refused play, so -1 can
// come with a type other than kCT_ERROR.
struct Play {
    std::vector<int> mine;
    std::optional<std::vector<int>> table;
    int full;
    int threePlayers;
    PlayType type;
    PlayType threePlayerType;
};

TEST(BeatRules, JudgeEachPlayOnBothTables) {
    // Where a play wins over another type, it has as many cards as the table hand, or two or four
    // more: 3-4-5-6-7 beats a single 14. One card more is not enough, as three fives on a pair of
    // threes show. At equal size a triple beats a run of three, but not the other way round.
    const std::vector<Play> plays{
        // Leads
        {{9, 7, 8}, {}, 1, -1, kCT_ONE_LINE_3, kCT_ERROR},
        {{5, 5}, {}, 1, 1, kCT_DOUBLE, kCT_DOUBLE},
        {{5, 6}, {}, -1, -1, kCT_ERROR, kCT_ERROR},
        // Beats whatever the points, on every table
        {{3, 3, 3, 3}, std::vector{14, 14}, 1, 1, kCT_FOUR, kCT_FOUR},
        {{2, 2, 2}, std::vector{14}, 1, 1, kCT_THREE, kCT_THREE},
        // Only away from the three-player table
        {{3, 4, 5}, std::vector{14}, 1, -1, kCT_ONE_LINE_3, kCT_ERROR},
        {{3, 4, 5, 6}, std::vector{14, 14}, 1, -1, kCT_ONE_LINE_4, kCT_ERROR},
        {{2, 2, 2}, std::vector{12, 13, 14}, 1, -1, kCT_THREE, kCT_THREE},
        {{2, 2, 2, 2}, std::vector{11, 12, 13, 14}, 1, -1, kCT_FOUR, kCT_FOUR},
        {{3, 4, 5, 6, 7}, std::vector{14, 14, 14}, 1, -1, kCT_ONE_LINE_5, kCT_ERROR},
        {{3, 4, 5, 6, 7}, std::vector{12, 13, 14}, 1, -1, kCT_ONE_LINE_5, kCT_ERROR},
        {{3, 4, 5, 6, 7}, std::vector{14}, 1, -1, kCT_ONE_LINE_5, kCT_ERROR},
        {{3, 4, 5, 6, 7, 8}, std::vector{14, 14, 14, 14}, 1, -1, kCT_ONE_LINE_6, kCT_ERROR},
        {{3, 4, 5, 6, 7, 8}, std::vector{11, 12, 13, 14}, 1, -1, kCT_ONE_LINE_6, kCT_ERROR},
        {{3, 4, 5, 6, 7, 8}, std::vector{14, 14}, 1, -1, kCT_ONE_LINE_6, kCT_ERROR},
        // Same type: the key card decides, an equal one is left to the suits
        {{9}, std::vector{8}, 1, 1, kCT_SINGLE, kCT_SINGLE},
        {{8}, std::vector{8}, 0, 0, kCT_SINGLE, kCT_SINGLE},
        {{7}, std::vector{8}, -1, -1, kCT_SINGLE, kCT_SINGLE},
        {{4, 5, 6, 7, 8}, std::vector{3, 4, 5, 6, 7}, 1, -1, kCT_ONE_LINE_5, kCT_ERROR},
        {{3, 4, 5, 6, 7}, std::vector{3, 4, 5, 6, 7}, 0, -1, kCT_ONE_LINE_5, kCT_ERROR},
        // Never
        {{3, 4, 5, 6, 7, 8}, std::vector{3, 4, 5, 6, 7}, -1, -1, kCT_ONE_LINE_6, kCT_ERROR},
        {{14, 14}, std::vector{3}, -1, -1, kCT_DOUBLE, kCT_DOUBLE},
        {{14}, std::vector{3, 3}, -1, -1, kCT_SINGLE, kCT_SINGLE},
        {{5, 5, 5}, std::vector{3, 3}, -1, -1, kCT_THREE, kCT_THREE},
        {{3, 4, 5}, std::vector{2, 2, 2}, -1, -1, kCT_ONE_LINE_3, kCT_ERROR},
    };
    for (const Play& play : plays) {
        const std::string name = ::testing::PrintToString(play.mine) + " on " +
                                 (play.table ? ::testing::PrintToString(*play.table) : std::string("nothing"));
        // A lead passes these placeholders together with a null hand.
        PlayType lastType = kCT_ERROR;
        int lastKey = 0;
        if (play.table) {
            std::vector<int> table = *play.table;
            const Recognised last = getCardType(table);
            // Stops the test on an unrecognised table hand, which would have no key card to
            // dereference below.
            ASSERT_NE(last.type, kCT_ERROR) << name;
            lastType = last.type;
            lastKey = *last.keyCard;
        }
        const std::vector<int>* lastCards = play.table ? &*play.table : nullptr;
        // No table number and table 4 must give the same verdict; only kKingGame is judged by the
        // narrower rules.
        for (const std::optional<int> fullTable : {std::optional<int>{}, std::optional<int>{4}}) {
            std::vector<int> mine = play.mine;
            const Verdict full = isLegal(mine, lastCards, lastType, lastKey, fullTable);
            EXPECT_EQ(full.verdict, play.full) << name;
            EXPECT_EQ(full.type, play.type) << name;
        }
        // A fresh copy again, so that no reordering by the earlier calls reaches this one.
        std::vector<int> mine = play.mine;
        const Verdict three = isLegal(mine, lastCards, lastType, lastKey, kKingGame);
        EXPECT_EQ(three.verdict, play.threePlayers) << name << " on the three-player table";
        EXPECT_EQ(three.type, play.threePlayerType) << name << " on the three-player table";
    }
}

} // namespace
} // namespace legacy::card_type
