/*
 * Checks what the texts of recipes and scores turn into: series become names with recipes,
 * expressions become values, layers become ink and scores become samples. The painter tests
 * measure where ink lies instead of comparing whole pictures, and the mixer tests compare peaks
 * and lengths. Positions are written in recipe units and scaled by kDensity where pixels are
 * compared.
 */
#include "baker/art/painter.h"
#include "baker/art/qr_code.h"
#include "baker/sound/mixer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace baker {
namespace {

// Joins name and recipe with nothing between them, so the space in the expected texts is the one
// from the entry.
std::vector<std::string> expanded(std::string_view entry) {
    std::vector<std::string> lines;
    for (const Member& member : expandSeries(entry))
        lines.push_back(member.name + member.recipe);
    return lines;
}

TEST(Series, ExpandsRangesListsValuesAndRamps) {
    using testing::ElementsAre;
    EXPECT_THAT(expanded("f{09..10,k}.png $1"), ElementsAre("f09.png 09", "f10.png 10", "fk.png k"));
    // Series in the name nest, the right one running fastest. {x,y} has as many values as {1,2}
    // and follows it, while $2 repeats the value of the second series.
    EXPECT_THAT(expanded("{1,2}_{a,b,c} {x,y}$2"),
                ElementsAre("1_a xa", "1_b xb", "1_c xc", "2_a ya", "2_b yb", "2_c yc"));
    // A ramp spreads over the three members: -4~4 gives -4, 0, 4 and 0~9~0 gives 0, 9, 0. Quoted
    // text is left as it is.
    EXPECT_THAT(expanded("{1..3} by=-4~4,0~9~0% \"1~2\""),
                ElementsAre("1 by=-4.000,0.000% \"1~2\"", "2 by=0.000,9.000% \"1~2\"", "3 by=4.000,0.000% \"1~2\""));
}

TEST(Expression, FollowsPrecedenceAndComparesTexts) {
    const Scope scope{.values = {{"w", "10"}, {"kind", "heart"}}};
    // With w = 10, w-3-2 is 5 because subtraction groups from the left. pick counts from zero and
    // wraps, so 4 among three choices gives index 1, the 8. w>9+2 compares 10 with 11, so the sum
    // binds tighter.
    EXPECT_EQ(substitute("{1+w*2-3} {-(w-4)/4} {w-3-2} {if(kind=='heart','a b',0)} {pick(4,7,8,9)} {w>9+2}", scope),
              "18 -1.5 5 a b 8 0");
    for (const char* wrong : {"w/0", "h", "kind+1", "min(1)", "(1", "1 2"})
        EXPECT_THROW(evaluate(wrong, scope), BakeError) << wrong;
}

TEST(Painter, PlacesLayersInTheirParentsBox) {
    TemplateLibrary library;
    library.define("block : icon stop");
    // Expected x, y, width and height on a canvas of 100x60. A size of 50% is half the shorter
    // side, 30, and centred on 20 and 25% of 60 it starts at 5, 0. With box, pad and by, x is 10 +
    // 5 + 1 = 16 and the width 30 - 2 * 5 = 20. The group of 40 starts at 30, 10; turning or
    // flipping it moves its top left block to the top right, x 60. In the last case the second
    // block covers x from 50 on, so 40 to 50 remains.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"block size=20", {40, 20, 20, 20}},
        {"block size=50% at=20,25%", {5, 0, 30, 30}},
        {"block box=10,20,30,30 pad=5 by=1,2", {16, 27, 20, 20}},
        {"( block size=10 at=5,5 ) size=40 rot=90", {60, 10, 10, 10}},
        {"( block size=10 at=5,5 ) size=40 flip", {60, 10, 10, 10}},
        {"block size=20 outline=3", {37, 17, 26, 26}},
        {"block size=20 | block size=50 clip", {40, 20, 20, 20}},
        {"block size=20 | block size=50 by=25,0 cut", {40, 20, 10, 20}},
    };
    for (const auto& [layers, expected] : cases) {
        const PixelRect ink = paintRecipe(std::string("100x60 ") + layers, library).inkBounds();
        const std::array found{ink.x, ink.y, ink.width, ink.height};
        for (std::size_t side = 0; side < found.size(); ++side)
            EXPECT_NEAR(found[side], expected[side] * kDensity, 2) << layers;
    }
}

TEST(Painter, KeepsStackedThaiMarksAndLongTextsInsideTheirBox) {
    const TemplateLibrary library;
    // The first text stacks vowel and tone marks above its consonants. The second is far too long
    // for a width of 100 at font=40.
    for (const char* words : {"ผู้ที่", "ดัมมี่ ไฮโล สลาฟ ผสมสิบ"}) {
        const auto recipe = fmt::format("200x100 text \"{}\" font=40 edge=#000 box=50,30,100,40", words);
        // The halved canvas is compared with recipe units directly. The box spans 50 to 150 and 30
        // to 70, with one pixel of slack on each side.
        const PixelRect ink = paintRecipe(recipe, library).halved().inkBounds();
        EXPECT_TRUE(ink.x >= 49 && ink.y >= 29 && ink.x + ink.width <= 151 && ink.y + ink.height <= 71) << words;
    }
}

TEST(Painter, DrawsEachModuleOfAQrCodeWithinItsQuietZone) {
    const std::string address = "https://play.google.com/store/apps/details?id=com.wongphai.dummy";
    const std::vector<bool> dark = qrModules(address);
    // The modules come as one flat list, row by row, so the side is its square root: 841 modules
    // would make a side of 29.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(dark.size()))));
    ASSERT_EQ(static_cast<std::size_t>(side) * side, dark.size());
    // Four units a module, in a quiet zone of ten.
    const int units = side * 4 + 20;
    const Canvas canvas = paintRecipe(fmt::format("{0}x{0} qr \"{1}\" pad=10", units, address), TemplateLibrary());
    const PixelRect ink = canvas.inkBounds();
    // The finder patterns put dark modules in the top left and top right corners, so the ink
    // starts right after the quiet zone and is as wide as the code.
    EXPECT_EQ(ink.x, 10 * kDensity);
    EXPECT_EQ(ink.y, 10 * kDensity);
    EXPECT_EQ(ink.width, side * 4 * kDensity);

    // Each module is read at its middle.
    int wrong = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const PixelRect middle{(10 + column * 4 + 2) * kDensity, (10 + row * 4 + 2) * kDensity, 1, 1};
            // inkBounds throws when there is no ink, which is how a light module is recognised
            // here.
            bool drawn = true;
            try {
                (void)canvas.cropped(middle).inkBounds();
            } catch (const BakeError&) {
                drawn = false;
            }
            wrong += drawn != dark[static_cast<std::size_t>(row) * side + column];
        }
    EXPECT_EQ(wrong, 0);
    // Even the largest QR code holds just 2953 bytes.
    EXPECT_THROW(qrModules(std::string(4000, 'x')), BakeError);
}

const Instruments kInstruments{{"loud", "synth 0.5 sine {f} fade h 0.05 0.5 0.2"},
                               {"faint", "synth 0.5 sine {f} fade h 0.05 0.5 0.2 gain -30"}};

// Takes the highest sample, not the largest magnitude. The samples must not be empty.
float peakOf(const Samples& samples) {
    return std::ranges::max(samples);
}

TEST(Mixer, MatchesLevels) {
    // The instruments differ only by a gain of -30, yet the mixer has to bring both to the same
    // peak. A level of -6 decibels is a factor of about 0.501, hence the half.
    const float loud = peakOf(mix(parseScore("loud A4"), kInstruments).samples);
    EXPECT_NEAR(peakOf(mix(parseScore("faint A4"), kInstruments).samples), loud, 0.005);
    EXPECT_NEAR(peakOf(mix(parseScore("level=-6 loud A4"), kInstruments).samples), loud / 2, 0.005);
}

TEST(Mixer, ALoopHasItsWrittenLengthAndRingsOnIntoItsStart) {
    const Samples samples = mix(parseScore("loop step=250 loud . . . A3 times=2"), kInstruments).samples;
    // Four steps of 250 ms make one second, played twice, with two channels.
    ASSERT_EQ(samples.size(), 2U * 2 * kSampleRate);
    // The loop opens with rests, so sound here can only be the tail of A3, which starts at 750 ms
    // and lasts 500.
    EXPECT_GT(peakOf({samples.begin(), samples.begin() + 1000}), 0.05F);
    // Channels are interleaved, so this compares the same channel in the first and the last frame.
    // A jump would click at the seam.
    EXPECT_NEAR(samples[0], samples[samples.size() - 2], 0.01);
}

} // namespace
} // namespace baker
