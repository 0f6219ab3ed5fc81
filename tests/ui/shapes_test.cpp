/*
 * Checks the outlines of a pie-shaped progress image and a slanted image by their vertices, and a
 * masked picture by the pixels drawn.
 */
#include "ui/mask.h"
#include "ui/mesh_widgets.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

using ShapesTest = WidgetTest;

TEST_F(ShapesTest, ThePieEndsWhereItsRayMeetsTheSquare) {
    auto& pie = root().add<CircleProgress>(imageFile({8, 8}));
    pie.setSize(240, 240);
    // The pie opens clockwise from the top centre. At 0.2 the ray stands at 72 degrees and meets
    // the right side at 120 - 120 / tan 72, about 81. A rate of 0 gives the same full outline as
    // 1.
    const std::tuple<double, std::size_t, Vec2> cases[] = {
        {0.125, 3, {240, 0}}, {0.2, 4, {240, 81}}, {0.5, 6, {120, 240}}, {1, 10, {120, 0}}, {0, 10, {120, 0}}};
    for (const auto& [rate, points, end] : cases) {
        pie.setProgressPecent(rate);
        EXPECT_EQ(pie.mesh().indices.size(), points) << rate;
        EXPECT_LT((pie.mesh().vertices.back() - end).length(), 0.05) << rate;
    }
}

TEST_F(ShapesTest, AnAngleImageKeepsItsLeanForANewPicture) {
    auto& image = root().add<AngleImage>(imageFile({8, 8}));
    image.setAngle(45).setFile(imageFile({100, 40}));
    // At 45 degrees a height of 40 leans by 40 in all, 20 to each side.
    EXPECT_THAT(image.mesh().vertices, ElementsAre(Vec2(20, 0), Vec2(120, 0), Vec2(80, 40), Vec2(-20, 40)));
}

TEST_F(ShapesTest, AMaskShowsItsPictureOnlyInsideTheShape) {
    auto leftHalf = engine::Bitmap::filled({2, 1}, {0, 0, 0, 0});
    // Only the left pixel is opaque, so the stretched mask lets the blue picture behind show on
    // the right.
    leftHalf.pixels[0] = {0, 0, 0, 255};
    root().add<Image>(imageFile({300, 300}, {0, 0, 255}));
    auto& mask = root().add<Mask>(imageFile({8, 8}, {0, 255, 0}), bitmapFile(leftHalf));
    mask.setSize(200, 200);
    mask.setFile(imageFile({16, 16}, {255, 0, 0}));

    EXPECT_EQ(pixelAt({20, 100}), Color(255, 0, 0));
    EXPECT_EQ(pixelAt({180, 100}), Color(0, 0, 255));
}

} // namespace
} // namespace ui
