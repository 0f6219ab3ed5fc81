/*
 * Checks the coordinate tables of the room. Most lines compare fixed numbers, while the loop over
 * the seats checks relations between entries. The gem flights must refer to the very points in
 * roomCoord(), so addresses are compared: a copy with equal values would fail.
 */
#include "legacy/games/dummy_coords/room_coord.h"

#include <gtest/gtest.h>

namespace legacy::room_coord {
namespace {

TEST(RoomCoords, CaptionsLieAboveTheirButtonsAndGemFlightsShareTheGemPoints) {
    const RoomCoord& coord = roomCoord();
    EXPECT_EQ(coord.card.lastCardX, 1060);
    EXPECT_EQ(coord.outCardBtn.text.y, 517);
    EXPECT_EQ(coord.outCardBtn.text.w, 140);
    EXPECT_EQ(coord.callScoreBtn[5].at.x, 470);
    EXPECT_EQ(coord.callScoreBtn[5].text.y, 265);
    EXPECT_EQ(coord.callScoreBtn[5].text.h, 68);
    EXPECT_EQ(coord.userInfo[2].clock.x, 275);

    for (std::size_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(&getPreStoneAnim()[seat].startPos, &coord.gemTask.gemTag) << "one point, not a copy";
        EXPECT_EQ(&getPreStoneAnim()[seat].endPos, &coord.gemTask.userGem[seat]);
        // The gem count sits at a fixed offset from its gem, 35 across and 2 down, so moving a
        // seat's gem means moving its count too.
        EXPECT_EQ(coord.gemTask.gemNum[seat].x, coord.gemTask.userGem[seat].x + 35);
        EXPECT_EQ(coord.gemTask.gemNum[seat].y, coord.gemTask.userGem[seat].y + 2);
    }
    EXPECT_EQ(&getPreStoneAnimStartPos(), &coord.gemTask.gemTag);

    const RoomDiffCoord& diff = roomDiffCoord();
    // 4.5 has an exact float value, so plain equality works here.
    EXPECT_EQ(diff.toolBarCard.num.y, 4.5f);
    EXPECT_EQ(diff.gameOver.money.diffX, 23);
    EXPECT_EQ(diff.gameOver.moneyThreeGame.x[2], 625);
    EXPECT_EQ(diff.gameOver.headImgThreeGame.width, 70);
}

} // namespace
} // namespace legacy::room_coord
