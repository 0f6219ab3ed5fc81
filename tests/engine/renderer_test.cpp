/*
 * Draws small scenes through the renderer, reads the finished picture back as a Bitmap and checks
 * single pixels against values worked out by hand. Most tests hand shoot a lambda that issues
 * fills and draws, then look at the returned shot; tests that compare successive frames set
 * painter and call engine.render themselves. Pictures are created outside the lambdas, so they
 * outlive the frame that uses them. The last test needs no renderer and feeds ShelfPacker random
 * sizes.
 */
#include "base/random.h"
#include "engine/canvas.h"
#include "engine/gl/shelf_packer.h"
#include "engine/text.h"

namespace engine {
namespace {

using enum BlendFactor;

constexpr Rect kBox{0, 0, 100, 100};
constexpr Paint kBluePaint{.tint = {0, 0, 1}};

struct RendererTest : testing::Test, Canvas {};

TEST_F(RendererTest, BlendsTintsAndKeepsTheScreenOpaque) {
    const auto halfRed = image("half.png", Bitmap::filled({4, 4}, {255, 0, 0, 128}));
    const auto white = image("white.png", Bitmap::filled({4, 4}, kWhite));
    const Bitmap shot = shoot([&](Renderer& renderer) {
        renderer.fill(kBox, kBluePaint);
        // An alpha of 128 over blue gives 255 * 128 / 255 = 128 red and leaves 127 blue.
        renderer.draw(*halfRed, {{0, 0, 10, 10}}, {});
        // White times this tint is green at alpha 0.25, so about 64 green lands over 191 blue.
        renderer.draw(*white, {{10, 0, 10, 10}}, {.tint = {0, 1, 0, 0.25}});
        // The factor One keeps the blue at 255, while the red is still scaled by its alpha to 128.
        renderer.draw(*halfRed, {{20, 0, 10, 10}}, {.look = {.blend = {SrcAlpha, One}}});
        renderer.draw(*halfRed, {{30, 0, 10, 10}}, {.look = {.blend = {Zero, Zero}}});
    });
    EXPECT_THAT(shot.at(5, 5), IsAbout(128, 0, 127));
    EXPECT_THAT(shot.at(15, 5), IsAbout(0, 64, 191));
    EXPECT_THAT(shot.at(25, 5), IsAbout(128, 0, 255));
    EXPECT_EQ(shot.at(35, 5), kBlack);
}

TEST_F(RendererTest, MasksAPictureThroughTheAlphaChannel) {
    const auto shade = image("shade.png", Bitmap::filled({4, 4}, {0, 0, 0, 128}));
    const auto mask = image("mask.png", {{2, 1}, {kBlack, kClear}});
    const auto portrait = image("portrait.png", Bitmap::filled({4, 4}, kGreen));
    const Bitmap shot = shoot([&](Renderer& renderer) {
        renderer.fill(kBox, kBluePaint);
        // The shade dims the blue to 127 but has to leave the screen's alpha at 1. Were alpha
        // blended like a colour, it would drop to 0.5 * 0.5 + 1 * 0.5 = 0.75, and a quarter of the
        // portrait would show on the right.
        renderer.draw(*shade, {kBox}, {});
        // Black adds nothing, so only alpha changes: under the opaque left texel the factors are 0
        // and 1 - 1 = 0, which clears the screen's alpha; under the clear right texel the old
        // alpha is kept.
        renderer.draw(*mask, {kBox}, {.look = {.blend = {OneMinusSrcAlpha, OneMinusSrcColor}}});
        // Where the alpha is now 0 the portrait replaces the screen; where it is 1 the screen
        // stays. This draw must follow the mask, whose result it reads.
        renderer.draw(*portrait, {kBox}, {.look = {.blend = {OneMinusDstAlpha, DstAlpha}}});
    });
    // The mask's two texel centres fall at x = 25 and x = 75, so samples at 10 and 90 are free of
    // filtering between the halves.
    EXPECT_EQ(shot.at(10, 50), kGreen);
    EXPECT_THAT(shot.at(90, 50), IsAbout(0, 0, 127));
}

TEST_F(RendererTest, ClipsNestAndEnd) {
    const Bitmap shot = shoot([](Renderer& renderer) {
        renderer.pushClip({10, 10, 50, 50});
        // Only the overlap of both clips may be painted: x from 40 to 59 and y from 10 to 29.
        renderer.pushClip({40, 0, 100, 30});
        renderer.fill(kBox, kBluePaint);
        renderer.popClip();
        // With the inner clip gone the outer one applies again, so this white fill is cut to x 10
        // to 59 and y 50 to 59.
        renderer.fill({0, 50, 100, 50}, {});
        renderer.popClip();
    });
    EXPECT_EQ(shot.at(40, 10), kBlue);
    EXPECT_EQ(shot.at(59, 29), kBlue);
    EXPECT_EQ(shot.at(10, 59), kWhite);
    // Each point lies one pixel outside an edge of the inner overlap or of the outer clip, which
    // catches a clip that is off by one.
    for (const auto& [x, y] : {std::pair{39, 10}, {40, 9}, {60, 29}, {59, 30}, {9, 59}, {10, 60}})
        EXPECT_EQ(shot.at(x, y), kBlack) << x << ", " << y;
}

TEST_F(RendererTest, NineGridKeepsItsBordersAndShrinksThemWhenTheyDoNotFit) {
    Bitmap frame = Bitmap::filled({12, 12}, kGreen);
    // The bottom three rows are white; above them two columns are red, the last four blue and the
    // rest green, which matches the insets in grid.
    for (std::size_t index = 0; index < frame.pixels.size(); ++index)
        frame.pixels[index] = index / 12 >= 9 ? kWhite : index % 12 < 2 ? kRed : index % 12 >= 8 ? kBlue : kGreen;
    const auto picture = image("frame.png", frame);
    const Insets grid{.left = 2, .right = 4, .top = 1, .bottom = 3};
    const Bitmap shot = shoot([&](Renderer& renderer) {
        const Paint sharp{.look = {.filter = Filter::Nearest}};
        renderer.draw(*picture, {.target = kBox, .grid9 = grid}, sharp);
        // The side borders need 2 + 4 = 6 pixels but get 3, so both are halved: one red column,
        // two blue ones and no middle.
        renderer.draw(*picture, {.target = {200, 0, 3, 100}, .grid9 = grid}, sharp);
    });
    const auto row = [&](const std::vector<int>& xs, int y) {
        std::vector<Pixel> pixels;
        pixels.reserve(xs.size());
        for (const int x : xs)
            pixels.push_back(shot.at(x, y));
        return pixels;
    };
    // Stretched to 100 pixels, the left border still ends after x = 1 and the right one starts at
    // 100 - 4 = 96. Row 96 is the last one above the white border.
    EXPECT_EQ(row({1, 2, 95, 96, 99, 100}, 96), (std::vector{kRed, kGreen, kGreen, kBlue, kBlue, kBlack}));
    EXPECT_EQ(shot.at(50, 97), kWhite);
    EXPECT_EQ(row({199, 200, 201, 202, 203}, 50), (std::vector{kBlack, kRed, kBlue, kBlue, kBlack}));
}

TEST_F(RendererTest, StretchesAFrameWithoutItsNeighboursAndMirrors) {
    const auto sheet = image("sheet.png", {{4, 1}, {kRed, kGreen, kGreen, kBlue}});
    const Bitmap shot = shoot([&](Renderer& renderer) {
        // Only the two green texels are stretched. Filtering must not reach the red and blue ones
        // beside them, which would tint the outermost pixels.
        renderer.draw(*sheet, {.target = kBox, .source = Rect{1, 0, 2, 1}}, {});
        renderer.draw(*sheet, {.target = {200, 0, 4, 1}, .mirrorX = true}, {});
        // Unsnapped, the centre of pixel 301 would fall midway between the first two texels and
        // mix red with green.
        renderer.draw(*sheet, {{0, 0, 4, 1}}, {Affine::translation({300.5, 0})});
    });
    EXPECT_EQ(shot.at(0, 0), kGreen);
    EXPECT_EQ(shot.at(99, 99), kGreen);
    EXPECT_EQ(shot.at(200, 0), kBlue);
    EXPECT_EQ(shot.at(301, 0), kRed) << "a picture on a half pixel stays sharp";
}

TEST_F(RendererTest, GrayProgramWeighsTheChannelsAndTakesTheTint) {
    const auto colors = image("colors.png", {{4, 1}, {kRed, kGreen, kBlue, kWhite}});
    const Bitmap shot = shoot([&](Renderer& renderer) {
        renderer.draw(*colors, {{0, 0, 4, 1}}, {.look = {Program::Gray}});
        // The tint is applied after the weighing: white turns to gray 255 first and then to 255,
        // 0, 128. Tinting first would give three equal channels.
        renderer.draw(*colors, {{0, 1, 4, 1}}, {.tint = {1, 0, 0.5}, .look = {Program::Gray}});
    });
    // The weights are 0.299, 0.587 and 0.114, so full red gives 0.299 * 255 = 76, green 150 and
    // blue 29.
    EXPECT_THAT(shot.at(0, 0), IsAbout(76, 76, 76));
    EXPECT_THAT(shot.at(1, 0), IsAbout(150, 150, 150));
    EXPECT_THAT(shot.at(2, 0), IsAbout(29, 29, 29));
    EXPECT_THAT(shot.at(3, 1), IsAbout(255, 0, 128));
}

TEST_F(RendererTest, BlurProgramSpreadsALineAsATent) {
    Bitmap line = Bitmap::filled({17, 1}, kBlack);
    line.pixels[8] = kWhite;
    const auto picture = image("line.png", line);
    const Bitmap shot = shoot([&](Renderer& renderer) {
        // The red tint is there to show that Blur ignores it, since the expected levels are equal
        // in all channels.
        renderer.draw(*picture, {{0, 0, 17, 1}}, {.tint = {1, 0, 0}, .look = {Program::Blur, {4, 4, {17, 1}}}});
        renderer.draw(*picture, {{0, 1, 17, 1}}, {.look = {Program::Blur, {4, 1, {17, 1}}}});
    });
    for (int distance = 0; distance <= 4; ++distance) {
        // The weights fall by 1/16 per pixel, from 4/16 at the line to 0 at distance 4, giving 63,
        // 47, 31, 15 and 0. Together they make 4 + 2 * (3 + 2 + 1) = 16 sixteenths, so no light is
        // lost.
        const int level = 255 * (4 - distance) / 16;
        EXPECT_THAT(shot.at(8 + distance, 0), IsAbout(level, level, level));
        EXPECT_THAT(shot.at(8 - distance, 0), IsAbout(level, level, level));
    }
    EXPECT_EQ(shot.at(8, 1), kWhite) << "one sample is no blur";
}

TEST_F(RendererTest, DrawsMeshesAndLeavesOutShapesWithBadIndices) {
    const auto picture = image("halves.png", {{2, 1}, {kRed, kBlue}});
    const std::vector<Vec2> corners{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Tint> green(4, {0, 1, 0});
    const std::vector<std::uint16_t> round{0, 1, 2, 3};
    // The first triangle is whole, the second names vertex 9 of only four, and the last index has
    // no partners.
    const std::vector<std::uint16_t> broken{0, 1, 2, 0, 2, 9, 1};
    const Bitmap shot = shoot([&](Renderer& renderer) {
        renderer.draw({Primitive::TriangleFan, corners, round, picture.get(), uv}, {});
        renderer.draw({.vertices = corners, .indices = broken, .colors = green}, {Affine::translation({200, 0})});
        // The half pixel puts the lines on pixel centres. The left edge exists only because the
        // loop joins the last corner to the first.
        renderer.draw({Primitive::LineLoop, corners, round}, {Affine::translation({400.5, 0.5})});
    });
    EXPECT_EQ(shot.at(10, 80), kRed);
    EXPECT_EQ(shot.at(90, 20), kBlue);
    EXPECT_EQ(shot.at(290, 10), kGreen);
    // This point lies in the triangle with the bad index, while the one at 290, 10 lies in the
    // good triangle before it.
    EXPECT_EQ(shot.at(210, 90), kBlack);
    EXPECT_EQ(shot.at(400, 50), kWhite);
    EXPECT_EQ(shot.at(450, 50), kBlack);
}

TEST_F(RendererTest, TextsAndImagesShareADrawCall) {
    std::vector<PicturePtr> pictures;
    for (int index = 0; index < 40; ++index) {
        // Pictures and texts alternate, so if they lay on different textures nearly every one of
        // the 80 draws would start a new call.
        pictures.push_back(image(std::to_string(index) + ".png", Bitmap::filled({30 + index, 50}, kRed)));
        pictures.push_back(engine.typesetter().layout("ชิป " + std::to_string(index), {}));
    }
    shoot([&](Renderer& renderer) {
        for (const auto& picture : pictures)
            renderer.draw(*picture, {kBox}, {});
    });
    EXPECT_EQ(engine.stats().drawCalls, 1);
}

TEST_F(RendererTest, DrawsOnlyFramesThatDifferAndReusesAtlasRoom) {
    TextPtr text = engine.typesetter().layout("1", {.fontSize = 200});
    painter = [&](Renderer& renderer) { renderer.draw(*text, {kBox}, {}); };
    engine.render();
    engine.render();
    EXPECT_EQ(engine.stats().framesDrawn, 1U);

    const std::size_t bytes = engine.stats().textureBytes;
    // The first text stays alive so that its page is not given up between rounds. The painter
    // dereferences text, so it must be set again before the next render, as the loop does.
    const auto keepsThePage = std::exchange(text, nullptr);
    for (int round = 0; round < 50; ++round) {
        text = engine.typesetter().layout("8888888", {.fontSize = 200, .color = {round, 0, 0}});
        engine.render();
    }
    EXPECT_EQ(engine.stats().framesDrawn, 51U);
    EXPECT_EQ(engine.stats().textureBytes, bytes);
}

TEST_F(RendererTest, CountsTheFramePaintedLastAndWhereItsTimeWent) {
    const auto red = image("red.png", Bitmap::filled({10, 10}, kRed));
    int batches = 2;
    painter = [&](Renderer& renderer) {
        for (int batch = 0; batch < batches; ++batch)
            renderer.draw(*red, {{batch * 20.0F, 0, 10, 10}},
                          {.look = {.blend = batch % 2 == 0 ? Blend{} : Blend{SrcAlpha, One}}});
    };
    engine.step();
    engine.render();
    EXPECT_EQ(engine.stats().drawCalls, 2);
    EXPECT_EQ(engine.stats().vertices, 12U);
    EXPECT_GT(engine.stats().stepTime.count(), 0);
    EXPECT_GT(engine.stats().paintTime.count(), 0);
    EXPECT_GT(engine.stats().drawTime.count(), 0);

    // The same frame again never reaches OpenGL, and a shorter one after it counts alone.
    engine.render();
    EXPECT_EQ(engine.stats().drawCalls, 2);
    EXPECT_EQ(engine.stats().drawTime.count(), 0);
    batches = 1;
    engine.render();
    EXPECT_EQ(engine.stats().drawCalls, 1);
    EXPECT_EQ(engine.stats().framesDrawn, 2U);
    // This frame equals the first one but not the one before it, so it has to be drawn: only the
    // latest frame counts for the comparison.
    batches = 2;
    engine.render();
    EXPECT_EQ(engine.stats().framesDrawn, 3U);
}

TEST(ShelfPacker, NeverOverlapsAndIsWholeAgainWhenAllIsGivenBack) {
    constexpr PixelSize kPage{256, 256};
    ShelfPacker packer(kPage);
    // The fixed seed makes each run take and give back the same sizes.
    base::Random random(7);
    std::vector<std::pair<ShelfPacker::Slot, Rect>> taken;
    for (int round = 0; round < 3000; ++round) {
        const PixelSize size{random.between(1, 90), random.between(1, 60)};
        if (const auto slot = packer.take(size)) {
            const Rect rect(slot->x, slot->y, size.width, size.height);
            ASSERT_EQ(rect.intersection(kPage.rect()), rect);
            for (const auto& other : taken)
                ASSERT_TRUE(rect.intersection(other.second).empty());
            taken.emplace_back(*slot, rect);
        } else {
            // Swapping the chosen entry to the end lets it be removed without shifting the others.
            // The list cannot be empty here if an empty page takes any size up to 90 by 60.
            std::swap(random.pick(taken), taken.back());
            packer.giveBack(taken.back().first);
            taken.pop_back();
        }
    }
    for (const auto& each : taken)
        packer.giveBack(each.first);
    // No size taken above was over 60 high, so this one fits only if the room of the old shelves
    // has been joined again.
    EXPECT_TRUE(packer.take({256, 248}));
}

} // namespace
} // namespace engine
