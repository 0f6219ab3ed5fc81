/*
 * Paints pictures to a small screen and reads pixels back, so clipping, tint, blending, atlas
 * frames and animation are judged by what is shown. Coordinates are in units, two to a pixel. Most
 * pictures are plain fills or a strip of red, green and blue thirds, whose colours tell which part
 * of a picture was drawn and where.
 */
#include "core/drawing_image.h"

#include "base/files.h"
#include "core/drawing_custom.h"
#include "core/system.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

constexpr engine::Pixel kRed{255, 0, 0};
constexpr engine::Pixel kGreen{0, 255, 0};
constexpr engine::Pixel kBlue{0, 0, 255};

// The tolerance leaves room for rounding, such as 127.5 for half of 255.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

class Pictures : public support::RuntimeTest {
protected:
    // Half a pixel to the unit.
    Pictures() : RuntimeTest({.screen = {640, 360}}) {}

    DrawingImage& square(DrawingBase& parent, engine::Pixel fill) {
        return parent.add<DrawingImage>(imageFile({100, 100}, fill));
    }

    /// 60 x 20: a red, a green and a blue third.
    std::string stripes() {
        auto bitmap = engine::Bitmap::filled({60, 20}, kRed);
        // The remainder is the column and the division gives its third: column 45 is third 2,
        // blue.
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = std::array{kRed, kGreen, kBlue}[i % 60 / 20];
        return bitmapFile(bitmap);
    }
};

TEST_F(Pictures, ArePaintedByLevelAtTheirDrawnPlaceInsideTheirClips) {
    square(root(), kBlue).setSize(400, 400);
    auto& group = root().add<DrawingEmpty>().pos(100, 100);
    square(group, kRed).setLevel(1);
    square(group, kGreen).addPropTranslateSolid(0, {50, 0});
    square(group, kGreen).pos(0, 100).hide();
    group.setClip({100, 100, 130, 200});

    // Level 1 puts red above the green added after it. Drawn 50 to the right, green covers 150 to
    // 250, but the clip ends at 100 + 130 = 230, so 240 shows the blue behind. The hidden square
    // leaves the last point blue.
    EXPECT_THAT(pixelAt({180, 150}), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt({220, 150}), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt({240, 150}), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt({150, 250}), IsRgb(0, 0, 255));
}

TEST_F(Pictures, InheritTintAndTransparencyForWhichPropsStandIn) {
    square(root(), {0, 0, 0});
    auto& group = root().add<DrawingEmpty>();
    square(group, {255, 255, 255}).setColor(255, 128, 255);
    // Tints multiply: 255, 128, 255 by 255, 255, 0 is 255, 128, 0, and half of that over black is
    // 128, 64, 0.
    group.setColor(255, 255, 0);
    group.setTransparency(0.5);
    EXPECT_THAT(pixelAt({50, 50}), IsRgb(128, 64, 0));

    group.setTransparency(0);
    group.addPropTransparency(1, {.to = 1});
    // Props stand in for the group's own values: the first makes it opaque in spite of the 0, and
    // the colour prop gives blue back. This one takes over after its delay, and 100ms into its
    // 200ms it stands at 0.5.
    group.addPropTransparency(2, {.duration = 200ms, .delay = 1s, .from = 1, .to = 0});
    group.addProp(3, std::make_unique<PropColor>(Channel(), Channel(), 255));
    EXPECT_THAT(pixelAt({50, 50}), IsRgb(255, 128, 255));
    advance(1100ms);
    EXPECT_THAT(pixelAt({50, 50}), IsRgb(128, 64, 128));
}

TEST_F(Pictures, AnAtlasFrameShowsOnlyItsRectangleAlsoAsANineGrid) {
    const std::string map =
        R"({"go.png": {"file": ")" + stripes() + R"(", "x": 20, "y": 0, "width": 20, "height": 20}})";
    ASSERT_TRUE(base::writeFile(System::getStorageUpdatePath() + "scripts/pintu/test.json", map));
    auto& image = root().add<DrawingImage>(atlas("pintu/test")["go.png"], ImageOptions{.grid9 = Insets{8, 8, 8, 8}});
    EXPECT_EQ(image.getSize(), Size(20, 20));
    EXPECT_EQ(image.setScale({10, 5}).getSize(), Size(200, 100));
    // Samples near both ends are green, so the stretched grid draws in neither the red nor the
    // blue neighbour.
    EXPECT_THAT(pixelAt({4, 50}), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt({195, 50}), IsRgb(0, 255, 0));

    // The index operator throws for a missing frame, while find gives nothing even when the whole
    // map is missing.
    EXPECT_THROW(atlas("pintu/test")["stop.png"], std::logic_error);
    EXPECT_FALSE(atlas("pintu/absent").find("go.png"));
}

TEST_F(Pictures, ASlotsOwnTextureRectangleShowsAtOnceAndGoesWithItsPicture) {
    auto& image = root().add<DrawingImage>(stripes());
    image.addImage(stripes(), 1);
    image.setSize(100, 100);
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(255, 0, 0));
    image.setResRectPlain(0, {40, 0, 20, 20});
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(0, 0, 255)) << "the kept frame is drawn again where the rectangle changed it";
    EXPECT_THAT(pixelAt({90, 50}), IsRgb(0, 0, 255));
    EXPECT_EQ(image.getSize(), Size(100, 100));
    image.setResRectPlain(0, {20, 0, 20, 20});
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(0, 255, 0));

    image.setResRectPlain(1, {40, 0, 20, 20});
    image.setImageIndex(1);
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(0, 0, 255)) << "each slot has its own";
    image.addImage(stripes(), 1);
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(255, 0, 0)) << "a new picture in the slot shows whole";
    image.setImageIndex(0);
    // Without a rectangle the whole picture comes back, red at the left and blue at the right.
    image.setResRect(0);
    EXPECT_THAT(pixelAt({90, 50}), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt({10, 50}), IsRgb(255, 0, 0));
}

TEST_F(Pictures, ANewFileShowsAtTheOldSizeInTheOldFormat) {
    auto& image =
        root().add<DrawingImage>(ImageSource(stripes(), Rect(20, 0, 20, 20)), ImageOptions{.format = kRGBGray});
    // The new file drops the rectangle and brings its own size, but the drawing stays 20 x 20 and
    // grey: red gives 0.299 x 255 = 76.
    image.getRes<ResImage>().setFile(imageFile({200, 200}, kRed));
    EXPECT_EQ(image.getResSize(), Size(200, 200));
    EXPECT_EQ(image.getSize(), Size(20, 20));
    EXPECT_THAT(pixelAt({10, 10}), IsRgb(76, 76, 76));
}

TEST_F(Pictures, AFigureThatKeepsItsShapeFitsItsBoxUnstretchedAtTheAnchor) {
    square(root(), {0, 0, 0}).setSize(400, 400);
    auto& figure = root().add<DrawingImage>(stripes());
    figure.setSize(200, 300);
    // 60 x 20 fits into 200 x 300 as 200 x 67, so at the bottom it starts near y 233, and y 150
    // shows the black behind.
    figure.keepShape(kAlignBottom);
    EXPECT_THAT(pixelAt({10, 150}), IsRgb(0, 0, 0));
    EXPECT_THAT(pixelAt({10, 280}), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt({100, 280}), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt({190, 280}), IsRgb(0, 0, 255));

    figure.setSize(30, 300);
    figure.keepShape(kAlignTop);
    EXPECT_THAT(pixelAt({25, 4}), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt({25, 14}), IsRgb(0, 0, 0));

    figure.keepShape(std::nullopt);
    EXPECT_THAT(pixelAt({25, 290}), IsRgb(0, 0, 255));
}

TEST_F(Pictures, PickersDecideWhatTheCallerLeavesOpen) {
    const std::string path = imageFile({8, 4});
    // The path picker supplies the folder for a bare file name. The filter picker is passed over
    // when the caller names a filter, as in the last check.
    ResImage::setPathPicker([&](const std::string&) { return base::parentPath(path) + "/"; });
    ResImage::setFilterPicker([](const std::string&, const std::string&) { return kFilterNearest; });
    const ResImage picked(base::fileName(path));
    EXPECT_EQ(picked.getSize(), Size(8, 4));
    EXPECT_EQ(picked.getFilter(), kFilterNearest);
    EXPECT_EQ(ResImage(base::fileName(path), {}, kFilterLinear).getFilter(), kFilterLinear);
}

TEST_F(Pictures, GreyAndMirrorReplaceEachOther) {
    auto& image = root().add<DrawingImage>(stripes());
    image.setMirror(true, false);
    EXPECT_THAT(pixelAt({10, 10}), IsRgb(0, 0, 255));
    image.setGray(true);
    // 76 is red in grey, while the mirrored blue would give about 29, so the mirror is gone; it
    // stays gone when grey ends.
    EXPECT_THAT(pixelAt({10, 10}), IsRgb(76, 76, 76));
    image.setGray(false);
    EXPECT_THAT(pixelAt({10, 10}), IsRgb(255, 0, 0));
}

TEST_F(Pictures, TwoBlendsCutAPortraitToItsMask) {
    square(root(), kBlue).setSize(200, 200);
    // The black square adds no colour, as its source factor 1 - alpha is 0, and it keeps the blue
    // below but takes the alpha there to 0. The red one then shows where that alpha is 0, from 50
    // to 100, and leaves blue where it is 1.
    square(root(), {0, 0, 0}).setBlend(kBlendSrcOneMinusSrcAlpha, kBlendDstOneMinusSrcColor);
    square(root(), kRed).pos(50, 0).setBlend(kBlendSrcOneMinusDstAlpha, kBlendDstDstAlpha);
    EXPECT_THAT(pixelAt({75, 50}), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt({125, 50}), IsRgb(0, 0, 255));
}

TEST_F(Pictures, AMeshDrawsItsTriangleWithTheDataAskedFor) {
    square(root(), kBlue);
    auto& triangle = root().add<DrawingCustom>(Mesh{.vertices = {{0, 0}, {100, 0}, {0, 100}},
                                                    .indices = {0, 1, 2},
                                                    .texture = ResImage(imageFile({4, 4}, {255, 255, 0})),
                                                    .texCoords = {{0, 0}, {1, 0}, {0, 1}},
                                                    .colors = std::vector<engine::Tint>(3, {0, 1, 1})});
    // The yellow texture times the tint 0, 1, 1 is green. The point 70, 70 lies past the slanted
    // edge, where x + y = 100.
    EXPECT_THAT(pixelAt({30, 30}), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt({70, 70}), IsRgb(0, 0, 255));
    triangle.mesh().renderData = kRenderDataColors;
    EXPECT_THAT(pixelAt({30, 30}), IsRgb(0, 255, 255));
}

TEST_F(Pictures, FramesFollowAnIntervalApartAndTheLastOneStays) {
    auto& image = square(root(), kRed);
    const std::vector<ImageSource> frames{imageFile({1, 1}), imageFile({2, 2}), imageFile({3, 3})};
    int completions = 0;
    const Callback<void()> count{image, [&] { ++completions; }};
    image.playAnimation({.frames = frames, .inteval = 10ms, .onComplete = count});
    // Replaces the animation started just before, whose completion never comes. The first frame
    // shows an interval after the delay, at 200ms, the sixth at 700ms, and completion follows at
    // 800ms.
    image.playAnimation({.frames = frames, .inteval = 100ms, .repeatCount = 2, .delay = 100ms, .onComplete = count});

    std::vector<float> widths;
    while (completions == 0 && widths.size() < 20) {
        advance(100ms);
        widths.push_back(image.shownRes()->getWidth());
    }
    EXPECT_THAT(widths, ElementsAre(100, 1, 2, 3, 1, 2, 3, 3));
    EXPECT_EQ(System::getAnimNum(), 0);

    image.playAnimation({.frames = {frames[1]}, .inteval = 50ms, .repeatCount = -1, .onComplete = count});
    advance(1s);
    EXPECT_EQ(image.shownRes()->getWidth(), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Pictures, TheEndOfAFrameAnimationMayStartAnotherOrDestroyTheImage) {
    auto& image = square(root(), kRed);
    const std::vector<ImageSource> frames{imageFile({1, 1})};
    // Runs as the first animation completes, and its own completion destroys the image that is
    // playing it.
    const auto again = [&] { image.playAnimation({frames, 20ms, 1, 0ms, {image, [&] { image.destroy(); }}}); };
    image.playAnimation({frames, 20ms, 1, 0ms, {image, again}});
    advance(200ms);
    EXPECT_TRUE(root().getChildren().empty());
    // The frames list still exists here, but its sources do not count as resources.
    EXPECT_EQ(System::getResNum(), 0);
}

TEST_F(Pictures, AChangedTextKeepsItsWidthUnlessAskedOtherwise) {
    auto& label = root().add<DrawingImage>(std::make_shared<ResText>("เข้าสู่ระบบด้วยบัญชีผู้เยี่ยมชม"));
    auto& text = label.getRes<ResText>();
    const float wide = text.getWidth();
    text.setText("เล่น");
    EXPECT_EQ(text.getWidth(), wide);
    EXPECT_EQ(label.shownText(), "เล่น");
    // A width of 0 has the text measured again, where the call without one kept the old width.
    text.setText("เล่น", 0);
    const float narrow = text.getWidth();
    EXPECT_LT(narrow, wide / 2);
    text.setFontAndSize({}, 48);
    EXPECT_NEAR(text.getWidth(), 2 * narrow, 3);
}

} // namespace
} // namespace core
