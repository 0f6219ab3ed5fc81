/*
 * Checks how an amount of money becomes the chips drawn for it: the largest that fits is taken
 * again and again, until the rest is below the smallest chip or the given number of chips is
 * reached.
 */
#include "games/hilo/rules/chips.h"

#include <gmock/gmock.h>

#include <limits>

namespace hilo {
namespace {

using testing::ElementsAreArray;

TEST(HiloChips, AnAmountIsSplitLargestFirstAndARemainderBelowFiftyShowsNothing) {
    const struct {
        base::Chips amount;
        std::vector<base::Chips> chips;
    } cases[] = {
        {1'234'567, {1'000'000, 100'000, 100'000, 10'000, 10'000, 10'000, 1'000, 1'000, 1'000, 1'000, 500, 50}},
        {10'000'000, {5'000'000, 5'000'000}},
        {60'000'000, {50'000'000, 5'000'000, 5'000'000}},
        {500'000'000, std::vector<base::Chips>(10, 50'000'000)},
        {70, {50}},
        {49, {}},
        {0, {}},
        {-500, {}},
    };
    // The longest split here has 12 chips, so the limit of 100 cuts none. 1,234,567 leaves 17
    // over, which no chip shows.
    for (const auto& [amount, chips] : cases)
        EXPECT_THAT(getBetTypeByMoney(amount, 100), ElementsAreArray(chips)) << amount;
}

// A server may name any amount: the split stops at the chips that a table can show.
TEST(HiloChips, AHugeAmountGivesNoMoreChipsThanAsked) {
    EXPECT_THAT(getBetTypeByMoney(std::numeric_limits<base::Chips>::max(), 20),
                ElementsAreArray(std::vector<base::Chips>(20, 50'000'000)));
    // The limit drops the small end: three chips show 1,200,000 of the amount.
    EXPECT_THAT(getBetTypeByMoney(1'234'567, 3), ElementsAreArray({1'000'000, 100'000, 100'000}));
}

} // namespace
} // namespace hilo
