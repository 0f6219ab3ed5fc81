/*
 * Moves a pile of chips frame by frame and checks the numbers it ends on. The moving tests build a
 * pile with pile(), prepare a target with setScatterPos() or setAssemblePos(), run it with
 * start(), let time pass with advance() and read the chips back. The order matters, as start()
 * without a new preparation repeats the steps already held. Chips are numbered from 1, while the
 * mesh's arrays count from 0.
 */
#include "legacy/anims/chips/batch2d.h"

#include "core/live_count.h"
#include "core/res.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

using namespace std::chrono_literals;

class Chips : public support::RuntimeTest {
protected:
    static constexpr core::Vec2 kAnchor{600, 300};

    Batch2d& pile(std::vector<ChipKind> kinds = {{3, "100.png"}, {2, "500.png"}}) {
        return root().add<Batch2d>(kAnchor, core::Size{48, 48}, core::atlas("pintu/chip"), "chip.png", kinds);
    }
};

TEST_F(Chips, APileStacksItsKindsInOrderEachChipALittleHigher) {
    Batch2d& chips = pile();
    ASSERT_EQ(chips.count(), 5);
    const core::Mesh& mesh = chips.mesh();
    EXPECT_EQ(mesh.vertices.size(), 20u);
    EXPECT_EQ(mesh.indices.size(), 30u);
    // A chip takes six indices and four vertices, so the fifth one's indices begin at 4 * 6 = 24
    // and its corners are 16 to 19, two triangles sharing the edge from 16 to 18.
    EXPECT_EQ((std::vector<std::uint16_t>(mesh.indices.begin() + 24, mesh.indices.end())),
              (std::vector<std::uint16_t>{16, 17, 18, 16, 18, 19}));
    EXPECT_FLOAT_EQ(chips.chipPos(5).y, 299.0f) << "the fifth chip sits 1.0 above the anchor line";
    EXPECT_EQ(chips.getVertex(1).size(), (core::Size{48, 48}));

    const core::Rect first = chips.getTexture("100.png"), second = chips.getTexture("500.png");
    const core::Size sheet = mesh.texture->getSize();
    // Four vertices a chip put chip 3's first corner at 2 * 4 = 8 and chip 4's at 12, the two
    // sides of the change of kind.
    EXPECT_FLOAT_EQ(mesh.texCoords[8].x, first.x / sheet.width) << "chip 3 is of the first kind";
    EXPECT_FLOAT_EQ(mesh.texCoords[12].x, second.x / sheet.width) << "chip 4 of the second";
}

TEST_F(Chips, AScatterWithoutSpreadKeepsThePilesShape) {
    Batch2d& chips = pile();
    chips.setScatterPos({900, 100}, 0);
    chips.start(500ms);
    advance(250ms);
    EXPECT_TRUE(chips.moving());
    EXPECT_GT(chips.getVertex(1).x, kAnchor.x);
    EXPECT_LT(chips.getVertex(1).x, 900);
    advance(300ms);
    EXPECT_FALSE(chips.moving());
    EXPECT_EQ(chips.anchor(), (core::Vec2{900, 100}));
    for (int chip = 1; chip <= 5; ++chip) {
        EXPECT_NEAR(chips.chipPos(chip).x, 900, 1e-3);
        // The lift of 0.2 a chip survives the move: chip 5 ends at 100 - 1.0 = 99.
        EXPECT_NEAR(chips.chipPos(chip).y, 100 - 0.2 * chip, 1e-3);
    }
}

TEST_F(Chips, AScatterSpreadsAndAGatheringStacksEveryChipOnThePoint) {
    Batch2d& chips = pile();
    chips.setScatterPos({900, 100}, 80);
    chips.start(300ms);
    advance(400ms);
    float spread = 0;
    for (int chip = 1; chip <= 5; ++chip) {
        spread = std::max(spread, std::abs(chips.chipPos(chip).x - 900));
        EXPECT_LE(std::abs(chips.chipPos(chip).x - 900), 80.01f);
    }
    EXPECT_GT(spread, 0) << "each chip has a spread of its own";

    chips.setAssemblePos({200, 500});
    chips.start(300ms);
    advance(400ms);
    for (int chip = 1; chip <= 5; ++chip) {
        EXPECT_NEAR(chips.chipPos(chip).x, 200, 1e-3);
        EXPECT_NEAR(chips.chipPos(chip).y, 500, 1e-3) << "the lifts vanish";
    }
}

TEST_F(Chips, ASecondStartRepeatsTheStepsFromWhereTheFirstEnded) {
    Batch2d& chips = pile({{2, "100.png"}});
    chips.setScatterPos({700, 350}, 0);
    chips.start(100ms);
    advance(200ms);
    chips.start(100ms);
    advance(200ms);
    // The first move covers 100 by 50, from (600, 300) to (700, 350), and the second adds the same
    // again, with chip 1's lift still taken off.
    EXPECT_NEAR(chips.chipPos(1).x, 800, 1e-3);
    EXPECT_NEAR(chips.chipPos(1).y, 400 - 0.2, 1e-3);
}

TEST_F(Chips, AMoveShorterThanAFrameStillEndsOnItsDestination) {
    Batch2d& chips = pile();
    chips.setAssemblePos({100, 100});
    chips.start(5ms);
    advance(50ms);
    EXPECT_FALSE(chips.moving());
    EXPECT_NEAR(chips.getVertex(3).x, 100, 1e-3);
    EXPECT_NEAR(chips.getVertex(3).y, 100, 1e-3);

    // The offset is taken as it is: a lift of 6 * 0.2 would have put the new chip at 98.8.
    chips.addChips("1000.png", {10, 0});
    EXPECT_EQ(chips.count(), 6);
    EXPECT_EQ(chips.chipPos(6), (core::Vec2{110, 100})) << "placed from the new anchor";

    chips.start(100ms);
    advance(200ms);
    EXPECT_EQ(chips.chipPos(6), (core::Vec2{110, 100})) << "a chip added after the preparation has no step";
}

TEST_F(Chips, ReleaseOrTheEndOfThePileStopsARunningMove) {
    Batch2d& chips = pile();
    // Counted while the first pile is at rest, so the equal count at the end covers both ways of
    // cutting a move short.
    const int animators = core::LiveCount<core::AnimBase>::count();
    chips.setScatterPos({900, 100}, 20);
    chips.start(500ms);
    advance(100ms);
    chips.release();
    EXPECT_FALSE(chips.moving());
    EXPECT_EQ(chips.count(), 0);
    EXPECT_TRUE(chips.mesh().vertices.empty());
    // Goes past the 500 ms the move was given, so a frame still due would show.
    advance(600ms);
    EXPECT_EQ(chips.count(), 0) << "no frame of the move writes into the emptied pile";

    const core::Weak<Batch2d> other = pile();
    other->setAssemblePos({0, 0});
    other->start(500ms);
    advance(100ms);
    other->destroy();
    advance(600ms);
    EXPECT_FALSE(other);
    EXPECT_EQ(core::LiveCount<core::AnimBase>::count(), animators);
}

} // namespace
} // namespace legacy
