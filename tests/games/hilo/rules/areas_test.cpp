/*
 * Checks the hilo rules from an area's key to the money it pays. calPoint turns three dice into a
 * list of winning areas in which one area may stand several times, and payout reads that list for
 * one area and stake. The repeats that the winner cases demand are therefore what the payout cases
 * multiply.
 */
#include "games/hilo/rules/areas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <set>

namespace hilo {
namespace {

using testing::UnorderedElementsAreArray;

// Gives the nested braces their element type, and keeps an id that is listed twice, as a set would
// not.
std::vector<AreaId> areas(std::initializer_list<AreaId> ids) {
    return ids;
}

TEST(HiloAreas, HaveDistinctKeysAndGlowBesideTheirButtons) {
    std::set<std::string> keys;
    for (const Area& area : kAreas)
        keys.insert(areaKey(area.id));
    // A key shared by two areas would be inserted once and leave the set smaller than the board.
    EXPECT_EQ(keys.size(), kAreas.size());
    EXPECT_EQ(areaKey({11, 1}), "111");
    EXPECT_EQ(areaKey({12, 0}), "120");
    EXPECT_EQ(areaKey({16, 8}), "168");
    EXPECT_EQ(glowOf(*findArea({13, 1})), "view_five_samll");
    EXPECT_EQ(findArea({13, 3}), nullptr);
    EXPECT_EQ(findArea({15, 0}), nullptr);
}

TEST(HiloAreas, IsContainNumWantsEveryFaceAndAtLeastOne) {
    const Dice dice{2, 5, 5};
    EXPECT_TRUE(isContainNum(dice, std::array{5}));
    EXPECT_TRUE(isContainNum(dice, std::array{2, 5}));
    EXPECT_FALSE(isContainNum(dice, std::array{2, 5, 6}));
    // An empty list has no face that could be missing, so it needs its own answer of false.
    EXPECT_FALSE(isContainNum(dice, std::span<const int>()));
}

TEST(HiloAreas, TheDiceWinByTotalFacesNeighboursPairsAndThreeFaces) {
    struct Case {
        Dice dice;
        std::vector<AreaId> winners;
    };
    const Case cases[] = {
        // Eleven is neither small nor big.
        {{5, 5, 1}, areas({{12, 0}, {15, 5}, {15, 5}, {15, 1}, {16, 1}})},
        {{6, 6, 6}, areas({{14, 2}, {18, 2}, {15, 6}, {15, 6}, {15, 6}})},
        // Every pair of 1, 2, 3 and all three: four times.
        {{1, 2, 3},
         areas({{14, 1},
                {19, 1},
                {18, 1},
                {15, 1},
                {15, 2},
                {15, 3},
                {11, 1},
                {11, 2},
                {17, 1},
                {17, 1},
                {17, 1},
                {17, 1}})},
        // The neighbours 3 and 4 belong to neither three-faces area.
        {{3, 4, 4}, areas({{12, 0}, {15, 3}, {15, 4}, {15, 4}, {11, 3}})},
        {{2, 6, 5}, areas({{14, 2}, {18, 2}, {15, 2}, {15, 6}, {15, 5}, {11, 5}, {16, 3}, {16, 8}, {17, 2}})},
        {{1, 4, 5}, areas({{14, 1}, {13, 1}, {18, 1}, {15, 1}, {15, 4}, {15, 5}, {11, 4}, {16, 1}, {16, 7}, {17, 2}})},
        {{6, 3, 1}, areas({{14, 1}, {13, 2}, {19, 1}, {18, 1}, {15, 6}, {15, 3}, {15, 1}, {16, 2}, {16, 4}, {17, 1}})},
    };
    // The order is free but the count is not: for 5, 5, 1 the list must hold {15, 5} exactly
    // twice.
    for (const auto& [dice, winners] : cases)
        EXPECT_THAT(calPoint(dice), UnorderedElementsAreArray(winners)) << dice[0] << dice[1] << dice[2];
}

TEST(HiloAreas, EveryThrowWinsAreasOfTheBoardOnly) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                const auto winners = calPoint({a, b, c});
                EXPECT_TRUE(std::all_of(winners.begin(), winners.end(), [](AreaId id) { return findArea(id); }));
                // The total is below eleven, above it or eleven itself, so these three areas share
                // out all throws, and their listings add up to one.
                EXPECT_EQ(timesListed(winners, {14, 1}) + timesListed(winners, {14, 2}) + timesListed(winners, {12, 0}),
                          1);
            }
        }
    }
}

TEST(HiloAreas, AWinReturnsTheStakeAndItsMultipleForEachListing) {
    const auto winners = calPoint({1, 2, 3});
    struct Case {
        AreaId area;
        base::Chips paid;
    };
    // With a stake of 100, {17, 1} is listed four times and pays 100 + 4 * 100 = 500, while {11,
    // 1} is listed once and pays 100 + 500. An area that lost, or is not on the board, pays 0.
    const Case cases[] = {
        {{14, 1}, 200}, {{14, 2}, 0},   {{19, 1}, 400}, {{18, 1}, 200}, {{15, 2}, 200},
        {{11, 1}, 600}, {{17, 1}, 500}, {{16, 1}, 0},   {{13, 2}, 0},   {{99, 1}, 0},
    };
    for (const auto& [area, paid] : cases)
        EXPECT_EQ(payout(area, 100, winners), paid) << areaKey(area);
    EXPECT_EQ(payout({15, 6}, 100, calPoint({6, 6, 6})), 400);
    EXPECT_EQ(payout({13, 2}, 100, calPoint({6, 2, 1})), 1100);
    EXPECT_EQ(payout({12, 0}, 100, calPoint({6, 4, 1})), 700);
    EXPECT_EQ(payout({19, 2}, 100, calPoint({6, 4, 6})), 500);
    EXPECT_EQ(payout({14, 1}, 0, winners), 0);
    // The server tells the stakes: one past what any payout can hold gets the most there is.
    constexpr base::Chips kMost = std::numeric_limits<base::Chips>::max();
    EXPECT_EQ(payout({14, 1}, kMost, winners), kMost);
    // Three sixes win three times kMost / 3, which still fits; adding the stake back is what
    // passes the limit.
    EXPECT_EQ(payout({15, 6}, kMost / 3, calPoint({6, 6, 6})), kMost);
}

} // namespace
} // namespace hilo
