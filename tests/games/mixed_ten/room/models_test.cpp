/*
 * Checks two rules of the room's models without a running table: what a seat keeps when cleared,
 * and which discards stay in sight.
 */
#include "games/mixed_ten/room/models.h"

#include "games/mixed_ten/cards.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

TEST(MixedTenModels, ClearingASeatKeepsItsPlaceAndPlayStatusButNotItsResult) {
    Player player;
    player.setId(7);
    player.setSeatId(2).setLocalSeatId(4).setChip(500);
    player.setWin(-100).setTimeAnim(15).setWaitBegin(1).setInAnim(true);
    // 500 - 800 would be -300, so the sum is cut off at 0.
    player.addChip(-800);
    EXPECT_EQ(player.getChip(), 0) << "chips never go below nothing";
    player.clear();
    // The win goes back to no value, which differs from a win of 0.
    EXPECT_EQ(std::tuple(player.getId(), player.getWin(), player.getTimeAnim(), player.getInAnim()),
              std::tuple(0, std::nullopt, 0, false));
    EXPECT_EQ(std::tuple(player.getSeatId(), player.getLocalSeatId(), player.getWaitBegin()), std::tuple(2, 4, 1));
}

TEST(MixedTenModels, ThePileShowsItsNewestSixCards) {
    EXPECT_EQ(toString(visibleDiscards(cards("Ad 2d 3d"))), "Ad 2d 3d");
    // Seven cards are one too many: the oldest, Ad at the front, drops out.
    EXPECT_EQ(toString(visibleDiscards(cards("Ad 2d 3d 4d 5d 6d 7d"))), "2d 3d 4d 5d 6d 7d");
    EXPECT_TRUE(visibleDiscards({}).empty());
}

} // namespace
} // namespace mixed_ten
