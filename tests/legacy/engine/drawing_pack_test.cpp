/*
 * Checks that a drawing can be replaced on screen by a snapshot of itself, and that a separate
 * shot can be taken without changing it. Plain coloured squares are nested and single pixels are
 * read back, so each colour tells which layer was drawn. Packing adds a snapshot child and
 * force-hides the other children; unpacking removes it and lifts the hiding. A shot taken of a
 * packed drawing packs it again afterwards, so pointers to the earlier snapshot go stale.
 */
#include "legacy/engine/drawing_pack/drawing_pack.h"

#include "engine/canvas.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace legacy {
namespace {

class DrawingPacks : public support::RuntimeTest {
protected:
    // Stretches an 8 by 8 image of one colour to the wanted side, so every pixel inside the square
    // has the same known colour.
    core::DrawingImage& square(core::DrawingBase& parent, engine::Pixel fill, float side) {
        auto& image = parent.add<core::DrawingImage>(imageFile({8, 8}, fill));
        image.setSize(side, side);
        return image;
    }

    // Counts direct children only, which is where a snapshot is placed.
    static int packImages(const core::DrawingBase& drawing) {
        return static_cast<int>(std::ranges::count_if(drawing.getChildren(), [](const core::DrawingBase* child) {
            return dynamic_cast<const DrawingPackImage*>(child) != nullptr;
        }));
    }

    // Allows a difference of 2 per channel for rounding when drawing and reading back.
    static bool near(base::Color colour, int r, int g, int b) {
        return std::abs(colour.r - r) <= 2 && std::abs(colour.g - g) <= 2 && std::abs(colour.b - b) <= 2;
    }
};

TEST_F(DrawingPacks, APackedDrawingShowsItsSnapshotUntilUnpacked) {
    // A grey backdrop gives pixels outside the panel a known colour.
    square(root(), {40, 40, 40}, 1280);
    auto& panel = square(root(), engine::kRed, 200);
    panel.pos(100, 100);
    auto& badge = square(panel, engine::kGreen, 50);
    badge.pos(10, 10);
    auto& outside = square(panel, engine::kBlue, 40);
    // Starts 50 beyond the right edge of the 200 wide panel and covers 350 to 390 across the
    // screen. The pixel at 370, 120 would be blue if it were drawn.
    outside.pos(250, 0);

    ASSERT_NE(packDrawing(panel, true), nullptr);
    // The second call runs while the first snapshot is in place, so it must replace that child and
    // not add another.
    ASSERT_NE(packDrawing(panel, true), nullptr);
    EXPECT_EQ(packImages(panel), 1) << "packing again replaces the snapshot";
    EXPECT_TRUE(badge.getForceHide());
    EXPECT_FALSE(packImageOf(panel)->getForceHide());
    EXPECT_TRUE(near(pixelAt({120, 120}), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt({250, 250}), 255, 0, 0));
    const DrawingPackImage& snapshot = *packImageOf(panel);
    EXPECT_EQ(snapshot.getSize(), panel.getSize()) << "shown at the drawing's design size";
    EXPECT_EQ(snapshot.getResSize(), (core::Size{1280, 720})) << "with the screen's pixels at least";
    EXPECT_TRUE(near(pixelAt({290, 290}), 255, 0, 0)) << "the drawing's box, all of it";
    EXPECT_TRUE(near(pixelAt({370, 120}), 40, 40, 40)) << "what stands out of the drawing is not drawn while packed";

    // The snapshot holds old pixels, so the badge stays green on screen until unpacking reveals
    // the red panel beneath its place.
    badge.hide();
    EXPECT_TRUE(near(pixelAt({120, 120}), 0, 255, 0)) << "a change shows only when packed again";

    EXPECT_EQ(packDrawing(panel, false), nullptr);
    EXPECT_EQ(packImages(panel), 0);
    EXPECT_FALSE(panel.getForceHide());
    EXPECT_TRUE(near(pixelAt({120, 120}), 255, 0, 0));
    EXPECT_FALSE(badge.getVisible()) << "unpacking leaves visibility alone";
}

TEST_F(DrawingPacks, AShotLeavesTheDrawingAsItWas) {
    auto& panel = square(root(), engine::kRed, 100);
    auto& badge = square(panel, engine::kGreen, 20);

    core::Owned<core::DrawingBase> shot = drawingShot(panel);
    EXPECT_EQ(packImageOf(panel), nullptr);
    EXPECT_FALSE(badge.getForceHide());
    // Ownership moves to the root, and the shot is used through the returned reference from here
    // on.
    auto& shown = root().addChild(std::move(shot));
    shown.setPos(600, 300);
    EXPECT_TRUE(near(pixelAt({605, 305}), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt({650, 350}), 255, 0, 0));

    // After the next shot this pointer is only compared, never followed, because the snapshot it
    // named has been replaced.
    DrawingPackImage* own = packDrawing(panel, true);
    auto second = drawingShot(panel);
    ASSERT_NE(packImageOf(panel), nullptr) << "packed again";
    EXPECT_NE(packImageOf(panel), own) << "with a fresh snapshot";
    EXPECT_TRUE(badge.getForceHide());
    DrawingPackImage* kept = packImageOf(panel);
    // The shot and the panel's own snapshot are separate objects, so destroying one must leave the
    // other in place.
    second->destroy();
    EXPECT_EQ(packImageOf(panel), kept) << "the shot goes alone";
}

TEST_F(DrawingPacks, ASnapshotLiesWhereItsDrawingIsLaidOut) {
    square(root(), {40, 40, 40}, 1280);
    auto& holder = square(root(), engine::kBlue, 400);
    holder.pos(600, 200);
    auto& panel = square(holder, engine::kRed, 100);
    // Only the width follows the parent, giving 400 by 100. With a bottom margin of 20 in a holder
    // at 600, 200, the panel covers x 600 to 1000 and y 480 to 580, which leaves 580 to 600 blue.
    panel.setFillParent(true, false);
    panel.align(core::kAlignBottom, 0, 20);
    square(panel, engine::kGreen, 30).align(core::kAlignRight);

    DrawingPackImage* snapshot = packDrawing(panel, true);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(near(pixelAt({610, 500}), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt({985, 530}), 0, 255, 0)) << "the child at the box's right end";
    EXPECT_TRUE(near(pixelAt({610, 590}), 0, 0, 255)) << "the margin below the drawing";

    // The snapshot follows the drawing's width as it fills its parent.
    holder.setSize(300, 400);
    // No new packing is needed: the right edge is now at 900, so the 30 wide child covers 870 to
    // 900 and the pixel at 885 is green.
    EXPECT_EQ(snapshot->getSize().width, 300);
    EXPECT_TRUE(near(pixelAt({885, 530}), 0, 255, 0));

    // The shot takes the current size as fixed numbers and drops the alignment and filling, so it
    // can be placed under any parent.
    const core::Owned<core::DrawingBase> shot = drawingShot(panel);
    EXPECT_EQ(shot->getAlign(), core::kAlignTopLeft);
    EXPECT_FALSE(shot->getLayout().fillParentWidth);
    EXPECT_EQ(shot->getSize(), (core::Size{300, 100}));
}

} // namespace
} // namespace legacy
