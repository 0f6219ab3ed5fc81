#include "base/random.h"
#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/gl/damage.h"
#include "engine/text.h"

#include <map>

namespace engine {
namespace {

using enum BlendFactor;

constexpr std::size_t kWholeWindow = std::size_t{1280} * 720;

/// Pictures over a background of many colours, so that a pixel left from an earlier frame shows.
class PartialRedraw : public testing::Test, public Canvas {
protected:
    PartialRedraw() {
        base::Random random(7);
        Bitmap noise = Bitmap::filled({64, 36}, {});
        for (Pixel& pixel : noise.pixels)
            pixel = {static_cast<std::uint8_t>(random.between(0, 255)),
                     static_cast<std::uint8_t>(random.between(0, 255)),
                     static_cast<std::uint8_t>(random.between(0, 255))};
        background = image("background.png", noise);
        card = image("card.png", Bitmap::filled({40, 60}, {250, 240, 200}));
    }

    void paintBackground(Renderer& renderer) const { renderer.draw(*background, {{0, 0, 1280, 720}}, {}); }

    /// Each frame, drawn in parts over the one before, equals the same frame drawn whole; and some frame was drawn in
    /// parts, or the test would prove nothing.
    void expectEachFrameWhole(int frames, const std::function<void(int)>& change) {
        std::size_t fewest = kWholeWindow;
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            const Bitmap parts = engine.screenshot();
            fewest = std::min(fewest, engine.stats().pixelsDrawn);
            const Bitmap whole = engine.screenshotWhole();
            ASSERT_EQ(framesDiffer(parts, whole), "") << "frame " << frame;
        }
        EXPECT_LT(fewest, kWholeWindow / 4);
    }

    /// A card moved, turned, faded and retinted at each frame, and another hidden for a while.
    Painter movingCards(const int& frame) const {
        return [this, &frame](Renderer& renderer) {
            paintBackground(renderer);
            const Rect place{100.0F + 37 * frame, 200, 40, 60};
            const Affine turn = Affine::rotation(13.0F * frame).about(place.center());
            const float fade = 1 - 0.1F * static_cast<float>(frame % 10);
            renderer.draw(*card, {place}, {.transform = turn, .tint = {1, 0.5F + 0.05F * frame, 1, fade}});
            if (frame < 6 || frame > 9)
                renderer.draw(*card, {{600, 400, 40, 60}}, {.tint = {0.1F * frame, 1, 1}});
        };
    }

    PicturePtr background;
    PicturePtr card;
};

TEST_F(PartialRedraw, APictureMovedTurnedFadedRetintedAndHiddenLeavesNothingBehind) {
    int frame = 0;
    painter = movingCards(frame);
    expectEachFrameWhole(14, [&](int now) { frame = now; });
}

// Where presenting does not keep the window's picture, the last frame is kept beside it and copied in for each frame.
TEST_F(PartialRedraw, AFrameKeptBesideTheWindowIsPresentedAsItWouldBeDrawnWhole) {
    Display display({});
    display.keepBesideWindow();
    int frame = 0;
    const Painter paint = movingCards(frame);
    std::size_t fewest = kWholeWindow;
    for (; frame < 14; ++frame) {
        display.show(paint);
        fewest = std::min(fewest, display.stats().pixelsDrawn);
        const Bitmap shown = display.shown();
        ASSERT_EQ(framesDiffer(shown, display.captureWhole(paint)), "") << "frame " << frame;
    }
    EXPECT_LT(fewest, kWholeWindow / 4);
    EXPECT_EQ(display.stats().framesDrawn, 14u);
}

// A window dragged to another size shows the next frame whole at that size, between its bars, and the frames after
// it in parts again, each as it would be drawn whole. Without a display the window's own surface keeps the size it
// was made with, so the last frame is kept beside it, in a picture that follows the window's size.
TEST_F(PartialRedraw, AWindowResizedBetweenFramesDrawsInPartsAsWhole) {
    Display display({});
    display.keepBesideWindow();
    int frame = 0;
    const Painter paint = movingCards(frame);
    const std::map<int, PixelSize> resized{{4, {1920, 1080}}, {8, {1000, 900}}};
    for (; frame < 12; ++frame) {
        if (const auto size = resized.find(frame); size != resized.end())
            display.window().resize(size->second);
        const Bitmap parts = display.capture(paint);
        const PixelSize window = display.window().drawableSize();
        ASSERT_EQ(parts.size, window) << "frame " << frame;
        ASSERT_EQ(framesDiffer(parts, display.captureWhole(paint)), "") << "frame " << frame;
        const std::size_t drawn = display.stats().pixelsDrawn;
        const auto area = static_cast<std::size_t>(window.width) * static_cast<std::size_t>(window.height);
        if (frame == 0 || resized.contains(frame))
            EXPECT_EQ(drawn, area) << "frame " << frame;
        else
            EXPECT_LT(drawn, area / 4) << "frame " << frame;
    }
    EXPECT_EQ(display.window().drawableSize(), (PixelSize{1000, 900}));
}

TEST_F(PartialRedraw, ATextThatChangesLengthInTheSameRoomOfTheAtlas) {
    TextPtr score;
    painter = [&](Renderer& renderer) {
        paintBackground(renderer);
        renderer.draw(*score, {Rect({300, 300}, score->size())}, {});
    };
    const char* texts[] = {"8", "88888888", "1", "ชิป 1,000", "ชิป 10", "8", "8"};
    int round = 0;
    expectEachFrameWhole(static_cast<int>(std::size(texts)), [&](int now) {
        // The last two are drawn in the same place and size, and differ only in their colour, so only the uploaded
        // texels tell them apart.
        score = nullptr;
        score = engine.typesetter().layout(texts[now], {.fontSize = 60, .color = {round++ * 40, 0, 0}});
    });
}

TEST_F(PartialRedraw, AClipAndAMaskDrawInPartsAsWhole) {
    const auto shade = image("shade.png", Bitmap::filled({4, 4}, {0, 0, 0, 128}));
    const auto mask = image("mask.png", {{2, 1}, {kBlack, kClear}});
    const auto portrait = image("portrait.png", Bitmap::filled({4, 4}, kGreen));
    int frame = 0;
    painter = [&](Renderer& renderer) {
        paintBackground(renderer);
        renderer.pushClip({200, 100, 300, 200});
        renderer.draw(*card, {{150.0F + 25 * frame, 150, 120, 180}}, {});
        renderer.popClip();
        const Rect box{700, 100 + 10.0F * frame, 200, 200};
        renderer.draw(*shade, {box}, {});
        renderer.draw(*mask, {box}, {.look = {.blend = {OneMinusSrcAlpha, OneMinusSrcColor}}});
        renderer.draw(*portrait, {box}, {.look = {.blend = {OneMinusDstAlpha, DstAlpha}}});
    };
    expectEachFrameWhole(12, [&](int now) { frame = now; });
}

TEST_F(PartialRedraw, ShapesThatComeGoAndChangeTheirOrder) {
    std::vector<Rect> cards;
    painter = [&](Renderer& renderer) {
        paintBackground(renderer);
        for (std::size_t index = 0; index < cards.size(); ++index)
            renderer.draw(*card, {cards[index]}, {.tint = {1, 1.0F / static_cast<float>(index + 1), 1}});
    };
    base::Random random(3);
    expectEachFrameWhole(16, [&](int frame) {
        if (frame % 4 == 1 && !cards.empty())
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(random.index(cards.size())));
        else if (frame % 4 == 3 && cards.size() > 1)
            std::swap(cards.front(), cards.back());
        else
            cards.push_back({random.between(0, 1200), random.between(0, 640), 80, 80});
    });
}

TEST(Damage, TheWholeWindowWhenItsSizeChangesOrEverythingDoes) {
    DrawList before;
    before.window = {1280, 720};
    before.use({.texture = 1, .clip = {0, 0, 1280, 720}});
    for (int index = 0; index < 2000; ++index)
        before.vertices.push_back({{static_cast<float>(index % 1280), 10}, {}, {}});
    DrawList resized = before;
    resized.window = {1920, 1080};
    EXPECT_FALSE(damageBetween(before, resized, {}));

    DrawList moved = before;
    for (DrawList::Vertex& vertex : moved.vertices)
        vertex.position.y += 300;
    EXPECT_FALSE(damageBetween(before, moved, {}));

    DrawList one = before;
    one.vertices[5].position = {640, 600};
    const auto region = damageBetween(before, one, {});
    ASSERT_TRUE(region);
    ASSERT_EQ(region->size(), 1u);
    EXPECT_EQ(region->front(), (Rect{2, 9, 639, 592}));
}

} // namespace
} // namespace engine
