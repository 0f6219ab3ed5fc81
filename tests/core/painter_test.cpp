/*
 * Checks drawing into pictures and onto the screen by looking at single pixels. Scenes are built
 * from plain coloured squares, then shown or rendered, and read back at points given in design
 * units. After changes the frame drawn in parts is compared with one drawn whole, which shows up
 * areas that were not redrawn. The last test also taps, to tie what is drawn to what takes
 * touches.
 */
#include "core/painter.h"

#include "core/drawing_image.h"
#include "engine/canvas.h"
#include "engine/rendered.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using engine::IsAbout;

MATCHER_P3(IsRgb, r, g, b, "") {
    // Each channel may be off by 2, and alpha is not looked at.
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

class Painting : public support::RuntimeTest {
protected:
    // Half a pixel to the unit.
    Painting() : RuntimeTest({.screen = {640, 360}}) {}

    DrawingImage& square(DrawingBase& parent, engine::Pixel fill, float side) {
        auto& image = parent.add<DrawingImage>(imageFile({8, 8}, fill));
        image.setSize(side, side);
        return image;
    }

    /// The pixel of a rendered picture at a point of design units.
    static engine::Pixel texel(const ResPicture& rendered, Vec2 point) {
        const auto& pixels = dynamic_cast<const engine::Rendered&>(rendered.picture()).pixels();
        // Two units share a pixel, so the point (70, 70) is read at pixel (35, 35).
        return pixels.at(static_cast<int>(point.x / 2), static_cast<int>(point.y / 2));
    }

    void expectShownAsDrawnWhole() {
        // The frame in parts is taken first, so that drawing the whole cannot cover up something
        // it left stale.
        const engine::Bitmap parts = engine.screenshot();
        EXPECT_EQ(engine::framesDiffer(parts, engine.screenshotWhole()), "");
    }
};

TEST_F(Painting, ADrawingRendersIntoAPictureOfItsOwnThatTheScreenThenShows) {
    square(root(), {40, 40, 40}, 1280);
    auto& panel = square(root(), engine::kRed, 100);
    panel.pos(300, 200);
    // Place, turn and transparency belong to the panel on screen; rendered by itself it must show
    // none of them.
    panel.addPropRotateSolid(1, 45);
    panel.setTransparency(0.5);
    // The position and the prop add up to (50, 50), so the green covers 50 to 90 both ways and the
    // point (70, 70) is its middle.
    square(panel, engine::kGreen, 40).pos(50, 0).addPropTranslateSolid(1, {0, 50});
    square(panel, engine::kBlue, 100).hide();
    expectShownAsDrawnWhole();

    const auto picture = renderToImage(panel, {200, 160});
    EXPECT_EQ(picture->getSize(), Size(200, 160));
    EXPECT_THAT(texel(*picture, {10, 10}), IsAbout(255, 0, 0)) << "in its own place, opaque, unturned, no blue";
    EXPECT_THAT(texel(*picture, {70, 70}), IsAbout(0, 255, 0)) << "a child's props count";
    EXPECT_EQ(texel(*picture, {150, 150}), engine::kClear);
    expectShownAsDrawnWhole();

    auto& shown = root().add<DrawingImage>(picture);
    // Screen points are now picture points moved by (800, 400): (870, 470) shows the green at (70,
    // 70), and (950, 540) lies outside the panel.
    shown.pos(800, 400);
    EXPECT_THAT(pixelAt({810, 410}), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt({870, 470}), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt({950, 540}), IsRgb(40, 40, 40)) << "clear where nothing was drawn";
    expectShownAsDrawnWhole();

    // A size without width is allowed and kept as given.
    EXPECT_EQ(renderToImage(panel, {0, 30})->getSize(), Size(0, 30));
}

TEST_F(Painting, ADrawingsBoxStretchesOverAPictureOfAnySize) {
    auto& panel = square(root(), engine::kRed, 100);
    panel.setSize(100, 50);
    panel.pos(300, 200);
    square(panel, engine::kGreen, 50).pos(50, 0);
    // Starts beyond the box's width of 100, so it must be cut off and not widen the picture.
    square(panel, engine::kBlue, 40).pos(120, 0);

    // The box of 100 by 50 is stretched unevenly, 4 pixels to the unit across and 8 down, so pixel
    // (300, 200) is the box point (75, 25), in the green half.
    const auto picture = renderBoxToImage(panel, {400, 400});
    const auto& pixels = dynamic_cast<const engine::Rendered&>(picture->picture()).pixels();
    EXPECT_THAT(pixels.at(100, 200), IsAbout(255, 0, 0));
    EXPECT_THAT(pixels.at(300, 200), IsAbout(0, 255, 0)) << "the right half of the box is the right half";
    EXPECT_THAT(pixels.at(399, 399), IsAbout(0, 255, 0)) << "and reaches the corner: no blue beyond the box";
    EXPECT_EQ(picture->getSize(), Size(800, 800)) << "in design units, at half a pixel to the unit";
}

TEST_F(Painting, AForceHiddenDrawingDrawsAndTakesNothingItselfWhileItsChildrenGoOn) {
    square(root(), {40, 40, 40}, 1280);
    auto& panel = square(root(), engine::kRed, 200);
    auto& button = square(panel, engine::kGreen, 50);
    int panelTaps = 0;
    int buttonTaps = 0;
    panel.setEventTouch({panel, [&](const TouchEvent&) { ++panelTaps; }});
    button.setEventTouch({button, [&](const TouchEvent&) { ++buttonTaps; }});
    // The point lies on the panel but off the button, which covers only the first 50 units.
    EXPECT_THAT(pixelAt({150, 150}), IsRgb(255, 0, 0));

    panel.setForceHide(true);
    EXPECT_THAT(pixelAt({150, 150}), IsRgb(40, 40, 40)) << "the frame drawn in parts leaves no red behind";
    EXPECT_THAT(pixelAt({20, 20}), IsRgb(0, 255, 0));
    expectShownAsDrawnWhole();
    // Force hiding is kept apart from ordinary visibility, which still reads as true.
    EXPECT_TRUE(panel.getVisible());
    // This tap meets only the panel's own area, the next one the button, which must still react.
    tap({150, 150});
    tap({20, 20});
    EXPECT_EQ(panelTaps, 0);
    EXPECT_GT(buttonTaps, 0);
    // Rendering into a picture leaves the panel's own colour out as well.
    EXPECT_EQ(texel(*renderToImage(panel, {200, 200}), {150, 150}), engine::kClear);

    panel.setForceHide(false);
    EXPECT_THAT(pixelAt({150, 150}), IsRgb(255, 0, 0));
    tap({150, 150});
    EXPECT_GT(panelTaps, 0);
}

} // namespace
} // namespace core
