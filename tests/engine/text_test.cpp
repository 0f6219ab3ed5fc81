/*
 * Checks how texts are measured, broken into lines and drawn. Measuring tests compare layouts with
 * one another through widthOf, so they hold no glyph widths of their own. Drawing tests render a
 * text at kAt and either read a pixel or let inkOf find the box around what was lit, in
 * coordinates relative to the text. The last test builds its own, larger Canvas to check the
 * sharpness of scaled text.
 */
#include "engine/text.h"

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr Color kInk{255, 255, 255};
// The distance from the screen's corner leaves room to see ink that stands out above or to the
// left of the box.
constexpr Vec2 kAt{100, 100};

struct TextTest : testing::Test, Canvas {
    TextPtr layout(std::string_view text, const TextStyle& style = {}) {
        return engine.typesetter().layout(text, style);
    }
    // This is the width of the content, which is not rounded and does not grow with the box,
    // unlike size().
    float widthOf(std::string_view text, const TextStyle& style = {}) { return layout(text, style)->content().width; }

    Bitmap shootText(const TextPtr& text) {
        return shoot([text](Renderer& renderer) { renderer.draw(*text, {Rect(kAt, text->size())}, {}); });
    }

    /// The box around the lit pixels, relative to the text's picture.
    Rect inkOf(const TextPtr& text) {
        const Bitmap shot = shootText(text);
        // The search starts with the corners crossed, so a text without lit pixels gives a
        // negative size. Only green is tested, so the ink needs a strong green channel.
        Vec2 low{1000, 1000};
        Vec2 high;
        for (int y = 50; y < 300; ++y)
            for (int x = 50; x < 450; ++x)
                if (shot.at(x, y).g > 100) {
                    low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                    // The far edge is exclusive: ink on pixels 110 to 119 gives x = 10 and a width
                    // of 10.
                    high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
                }
        return {low - kAt, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(TextTest, FillsTheBoxAskedForAndGrowsBeyondIt) {
    EXPECT_EQ(layout("ไพ่", {.box = {200, 60}})->size(), Size(200, 60));
    const auto grown = layout("เล่นดัมมี่\nกับเพื่อน", {.box = {20, 0}});
    // Without multiLines the line break is set as a space, and the box grows to the width rounded
    // up to whole pixels.
    EXPECT_EQ(grown->size(), Size(std::ceil(widthOf("เล่นดัมมี่ กับเพื่อน")), Typesetter::lineHeight(24)));
    EXPECT_EQ(layout("เล่นดัมมี่กับเพื่อน", {.box = {80, 0}, .ellipsize = true})->size().width, 80);
    EXPECT_EQ(layout("A")->size().height, layout("ที่ 中 😀")->size().height);
    // Laying out alone rasterises nothing, so no texture exists before the first draw.
    EXPECT_EQ(engine.stats().textureBytes, 0U);
}

TEST_F(TextTest, BreaksLinesBetweenThaiWords) {
    for (const float size : {24.0F, 13.0F, 57.0F}) {
        const TextStyle one{.fontSize = size};
        const auto text =
            layout("ประเทศประเทศ", {.fontSize = size, .box = {widthOf("ประเทศปร", one) + 1, 0}, .multiLines = true});
        EXPECT_EQ(text->lineCount(), 2) << size;
        EXPECT_NEAR(text->content().width, widthOf("ประเทศ", one), 0.1) << size;
        EXPECT_EQ(text->size().height, 2 * Typesetter::lineHeight(size)) << size;
    }
    EXPECT_NEAR(widthOf("ประเทศ", {.fontSize = 48}), 2 * widthOf("ประเทศ"), 0.01);
    // The empty line between the two breaks counts as a full line.
    EXPECT_EQ(layout("a\n\nb", {.multiLines = true})->size().height, 3 * Typesetter::lineHeight(24));
}

TEST_F(TextTest, KeepsWordsWholeThatTheDictionarySplits) {
    // The dictionary breaks "โพดำ" into "โพ" and "ดำ"; a box that ends between them moves the whole word down.
    const auto text = layout("และ Q โพดำ", {.box = {widthOf("และ Q โพ") + 1, 0}, .multiLines = true});
    EXPECT_EQ(text->lineCount(), 2);
    // The space at the break does not count towards either line's width.
    EXPECT_NEAR(text->content().width, std::max(widthOf("และ Q"), widthOf("โพดำ")), 0.5);
    // The words before one kept whole still break where the dictionary says.
    const auto broken = layout("ไพ่ที่โพแดง", {.box = {widthOf("ไพ่ที่โพ") + 1, 0}, .multiLines = true});
    EXPECT_EQ(broken->lineCount(), 2);
    EXPECT_NEAR(broken->content().width, std::max(widthOf("ไพ่ที่"), widthOf("โพแดง")), 0.5);
    // The least and the most that a table asks for, split by the dictionary into "low" and "end".
    for (const auto& [before, word] : {std::pair{"นำเข้า", "ต่ำสุด"}, std::pair{"ถอนได้", "สูงสุด"}}) {
        // Thai letters and marks take three bytes each in UTF-8, so a word of six is 18 bytes long
        // and its first 9 bytes end on a whole character.
        const std::string all = std::string(before) + word;
        // Both halves are three letters long, so the middle is where the dictionary splits the word.
        const std::string cut = std::string(before) + std::string(word).substr(0, std::string(word).size() / 2);
        const auto kept = layout(all, {.box = {widthOf(cut) + 1, 0}, .multiLines = true});
        EXPECT_EQ(kept->lineCount(), 2) << word;
        EXPECT_NEAR(kept->content().width, std::max(widthOf(before), widthOf(word)), 0.5) << word;
    }
}

TEST_F(TextTest, StacksMarksAndNeverCutsThemOff) {
    const TextStyle style{.fontSize = 40, .color = kInk};
    const Rect vowel = inkOf(layout("ที", style));
    const Rect tone = inkOf(layout("ที่", style));
    // The tone mark has to sit above the vowel instead of on it, still inside the box and without
    // widening the ink.
    EXPECT_LT(tone.y, vowel.y - 4);
    EXPECT_GE(tone.y, 0);
    EXPECT_EQ(tone.width, vowel.width);
    EXPECT_LT(inkOf(layout("ที้้้้", style)).y, -10) << "a pile of marks stands out of the box";
}

TEST_F(TextTest, AlignsAndStyles) {
    const auto styled = [&](const char* font, Align align = Align::Left) {
        return inkOf(layout("HHH", {.font = font, .color = kInk, .align = align, .box = {300, 100}}));
    };
    EXPECT_NEAR(styled("", Align::Center).center().x, 150, 1);
    EXPECT_NEAR(styled("", Align::Center).center().y, 50, 1);
    // The tolerance is wider here because a glyph may leave a little blank room at its right side.
    EXPECT_NEAR(styled("", Align::BottomRight).right(), 300, 3);
    EXPECT_GT(styled("bold").width, styled("").width);
    EXPECT_GT(styled("underline").bottom(), styled("").bottom());
}

TEST_F(TextTest, FallsBackToChineseAndColourEmoji) {
    EXPECT_NEAR(widthOf("中文"), 48, 0.5);
    EXPECT_LT(widthOf("8 #"), 48) << "the emoji font has digits too";
    // The style asks for red, but a colour emoji keeps its own colours, so the heart stays green.
    const Pixel heart = shootText(layout("💚", {.fontSize = 40, .color = {255, 0, 0}})).at(125, 128);
    EXPECT_GT(heart.g, heart.r);
}

TEST_F(TextTest, SurvivesHostileInput) {
    // Each of the three bad bytes becomes its own replacement character, including the two that
    // begin an unfinished sequence.
    EXPECT_EQ(widthOf("a\xff\xe0\xb8z"), widthOf("a\uFFFD\uFFFD\uFFFDz"));
    // The length is given because a plain literal would end at the zero byte, which is set like a
    // space.
    EXPECT_EQ(widthOf(std::string_view("a\0z", 3)), widthOf("a z"));
    EXPECT_EQ(widthOf("<b>"), widthOf("<") + widthOf("b") + widthOf(">"));
    shootText(layout(std::string(5'000, 'W'), {.fontSize = 60}));
    // The limit is 16 * 2^20 bytes, or 16 MiB, however long the line is.
    EXPECT_LT(engine.stats().textureBytes, 16U << 20);
}

TEST(Text, IsRasterisedAtTheScreensResolution) {
    Canvas canvas({2560, 1440});
    const auto text = canvas.engine.typesetter().layout("I", {.fontSize = 100, .color = kInk});
    const Bitmap shot = canvas.shoot([&](Renderer& renderer) {
        renderer.draw(*text, {Rect({}, text->size())}, {Affine::scaling({2, 2})});
    });
    int edgePixels = 0;
    // Counts the pixels in one row across the stem that are neither black nor white. One on each
    // side is ordinary smoothing; a small raster stretched to twice its size would leave more.
    for (int x = 0; x < 80; ++x)
        edgePixels += shot.at(x, 140) != kBlack && shot.at(x, 140) != kWhite;
    EXPECT_EQ(shot.at(34, 140), kWhite);
    EXPECT_LE(edgePixels, 2);
}

} // namespace
} // namespace engine
