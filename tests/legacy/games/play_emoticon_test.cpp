/*
 * Plays emoticons over a seat and checks where they appear and when they vanish. The table row
 * gives the atlas and the frame count, and the effect becomes a child of the players node, so the
 * tests follow it by counting children. The seat itself is always the first of them.
 */
#include "legacy/games/slave_emoticon_play/play_emoticon.h"

#include "core/image_source.h"
#include "legacy/games/slave_emoticons/emoticons.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

using namespace std::chrono_literals;

class EmoticonPlay : public support::RuntimeTest {
protected:
    core::DrawingBase& players = root().add<core::DrawingEmpty>();
    core::DrawingBase& seat = players.add<core::DrawingEmpty>().setSize(150, 190).pos(300, 200);
};

TEST_F(EmoticonPlay, EveryRowHasItsFramesAndPlaysOverTheSeatsMiddleForItsLength) {
    for (int number = 1; number <= 8; ++number) {
        const EmoticonRow row = *emoticon(number);
        const core::AtlasMap& atlas = core::atlas(emoticonAtlas(row.packFile));
        // A row that promised more frames than its atlas holds would run past the last picture.
        EXPECT_EQ(std::ssize(atlas.frames()), row.frames) << row.imgName;
    }

    playEmoticon(9, seat, players);
    EXPECT_EQ(players.getChildren().size(), 1u) << "no row, nothing played";

    playEmoticon(7, seat, players);
    ASSERT_EQ(players.getChildren().size(), 2u);
    // The seat's middle is (300 + 75, 200 + 95) = (375, 295); the effect's position lies 55 above
    // and to the left of it.
    EXPECT_EQ(players.getChildren().back()->getPos(), (core::Vec2{320, 240}));
    advance(2300ms);
    EXPECT_EQ(players.getChildren().size(), 2u) << "40 frames of 60 ms";
    advance(200ms);
    EXPECT_EQ(players.getChildren().size(), 1u) << "gone after 2,400 ms";
}

} // namespace
} // namespace legacy
