#include "base/log.h"
#include "engine/canvas.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

TEST(Images, AreSharedByPathAndMeasuredWithoutDecoding) {
    Canvas canvas;
    canvas.save("whole.png", Bitmap::filled({30, 20}, kRed));
    base::writeFile(canvas.data / "images/head.png", base::readFile(canvas.data / "images/whole.png")->substr(0, 24));
    using namespace std::string_literals;
    base::writeFile(canvas.data / "images/head.jpg", "\xff\xd8\xff\xe0\0\4..\xff\xc0\0\x11\x08\0\x40\x01\x02"s);
    Images& images = canvas.engine.images();

    EXPECT_EQ(images.load("whole.png"), images.load("whole.png"));
    EXPECT_EQ(images.load("head.png")->size(), Size(30, 20));
    EXPECT_EQ(images.load("head.jpg")->size(), Size(258, 64));

    const base::log::Capture log;
    const Bitmap shot = canvas.shoot([&](Renderer& to) { to.draw(*images.load("head.png"), {{0, 0, 30, 20}}, {}); });
    EXPECT_EQ(shot.at(5, 5), kBlack);
    EXPECT_TRUE(log.contains("head.png"));
}

TEST(Images, ThoseMissingOrUnreadableAreListedAndEmpty) {
    Canvas canvas;
    base::writeFile(canvas.data / "images/page.png", "<html>404</html>");
    Images& images = canvas.engine.images();
    EXPECT_FALSE(images.exists("optional.png"));
    EXPECT_EQ(images.load("absent.png")->size(), Size());
    EXPECT_EQ(images.load("page.png")->size(), Size());
    EXPECT_THAT(images.missing(), testing::ElementsAre("absent.png", "page.png"));
}

TEST(Images, AFileReplacedOnDiskIsReadAgain) {
    Canvas canvas;
    const auto before = canvas.image("head.png", Bitmap::filled({4, 4}, kRed));
    EXPECT_EQ(canvas.image("head.png", Bitmap::filled({64, 64}, kBlue))->size(), Size(64, 64));
}

TEST(Images, TheDoubleIsDrawnOnDenseScreensAtTheSameSize) {
    for (const auto& [screen, expected] : {std::pair{PixelSize{1280, 720}, kRed}, {{1920, 1080}, kBlue}}) {
        Canvas canvas(screen);
        canvas.save("chip@2x.png", Bitmap::filled({20, 20}, kBlue));
        const auto chip = canvas.image("chip.png", Bitmap::filled({10, 10}, kRed));
        EXPECT_EQ(chip->size(), Size(10, 10));
        EXPECT_EQ(canvas.shoot([&](Renderer& to) { to.draw(*chip, {{0, 0, 10, 10}}, {}); }).at(5, 5), expected);
    }
}

TEST(Images, ShownSmallEveryPixelStillCounts) {
    Canvas canvas;
    Bitmap stripes = Bitmap::filled({64, 63}, kBlack);
    for (std::size_t index = 0; index < stripes.pixels.size(); index += 8)
        stripes.pixels[index] = kWhite;
    const auto picture = canvas.image("stripes.png", stripes);
    const Bitmap shot = canvas.shoot([&](Renderer& to) {
        to.draw(*picture, {{0, 0, 8, 8}}, {});
        to.draw(*picture, {{100, 0, 64, 63}}, {});
    });
    EXPECT_THAT(shot.at(4, 4), IsAbout(32, 32, 32));
    EXPECT_EQ(shot.at(108, 4), kWhite);
}

TEST(Images, TrimmingDropsOnlyWhatNothingHolds) {
    Canvas canvas;
    const Bitmap large = Bitmap::filled({2048, 1024}, kRed);
    const auto held = canvas.image("held.png", large);
    const std::weak_ptr<const Picture> older = canvas.image("older.png", large);
    const std::weak_ptr<const Picture> newer = canvas.image("newer.png", large);
    canvas.engine.run(2s);
    EXPECT_TRUE(older.expired());
    EXPECT_FALSE(newer.expired());
    EXPECT_EQ(canvas.engine.images().load("held.png"), held);
}

TEST(Images, DecodedAheadTheyDrawAsIfDecodedWhenDrawn) {
    Canvas canvas;
    // Half transparent, so that pixels premultiplied twice or not at all would show.
    const Bitmap glass = Bitmap::filled({16, 16}, {200, 100, 50, 128});
    const auto now = canvas.image("now.png", glass);
    const auto ahead = canvas.image("ahead.png", glass);
    canvas.engine.images().decodeAhead(ahead);
    const Bitmap shot = canvas.shoot([&](Renderer& to) {
        to.draw(*now, {{0, 0, 16, 16}}, {});
        to.draw(*ahead, {{20, 0, 16, 16}}, {});
    });
    EXPECT_THAT(shot.at(8, 8), IsAbout(100, 50, 25));
    EXPECT_EQ(shot.at(28, 8), shot.at(8, 8));
    canvas.engine.images().decodeAhead(ahead); // drawn already: nothing to do
}

TEST(Images, DecodedAheadTheyBecomeTexturesBetweenFramesOneAFrame) {
    Canvas canvas;
    Images& images = canvas.engine.images();
    // One large enough for a page of its own, as a popup's sheet is, and one for the shared pages.
    const auto sheet = canvas.image("sheet.png", Bitmap::filled({1605, 1638}, kGreen));
    const auto small = canvas.image("small.png", Bitmap::filled({32, 32}, kBlue));
    images.decodeAhead(sheet, Images::Ahead::Texture);
    images.decodeAhead(small, Images::Ahead::Texture);
    // And one that a table may draw some time: its pixels wait for that frame, off the graphics card.
    const auto someTime = canvas.image("some_time.png", Bitmap::filled({32, 32}, kRed));
    images.decodeAhead(someTime);
    EXPECT_TRUE(images.decodingAhead());

    // The lobby at rest: each frame draws nothing new, and makes one texture after it is shown.
    for (int frame = 0; frame < 600 && images.decodingAhead(); ++frame) {
        canvas.engine.render();
        EXPECT_EQ(canvas.engine.stats().uploads, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(images.decodingAhead());
    EXPECT_TRUE(sheet->hasPixels());
    EXPECT_TRUE(small->hasPixels());
    EXPECT_FALSE(someTime->hasPixels());

    // The frame that first draws them has nothing to decode or upload, and shows them as if it had.
    canvas.painter = [&](Renderer& to) {
        to.draw(*sheet, {{0, 0, 1605, 1638}}, {});
        to.draw(*small, {{300, 0, 32, 32}}, {});
    };
    std::uint64_t decoded = Decoder::decodedInPlace();
    canvas.engine.render();
    EXPECT_EQ(canvas.engine.stats().uploads, 0);
    EXPECT_EQ(Decoder::decodedInPlace() - decoded, 0U);
    const Bitmap shot = canvas.engine.screenshot();
    EXPECT_EQ(shot.at(100, 100), kGreen);
    EXPECT_EQ(shot.at(310, 10), kBlue);

    // The one that waited for its frame is uploaded by it, but not decoded there.
    canvas.painter = [&](Renderer& to) { to.draw(*someTime, {{0, 0, 32, 32}}, {}); };
    decoded = Decoder::decodedInPlace();
    canvas.engine.render();
    EXPECT_EQ(canvas.engine.stats().uploads, 1);
    EXPECT_EQ(Decoder::decodedInPlace() - decoded, 0U);

    // Whereas one not decoded ahead is uploaded and decoded by the frame that draws it.
    const auto late = canvas.image("late.png", Bitmap::filled({16, 16}, kRed));
    canvas.painter = [&](Renderer& to) { to.draw(*late, {{0, 0, 16, 16}}, {}); };
    decoded = Decoder::decodedInPlace();
    canvas.engine.render();
    EXPECT_EQ(canvas.engine.stats().uploads, 1);
    EXPECT_EQ(Decoder::decodedInPlace() - decoded, 1U);
}

TEST(Images, TexturesMadeAheadForAScreenThatLeftWithoutShowingThemGoAtTheNextTrim) {
    Canvas canvas;
    Images& images = canvas.engine.images();
    auto shown = canvas.image("shown.png", Bitmap::filled({256, 256}, kGreen));
    auto unseen = canvas.image("unseen.png", Bitmap::filled({1200, 1200}, kBlue)); // a page of its own
    images.decodeAhead(shown, Images::Ahead::Texture);
    images.decodeAhead(unseen, Images::Ahead::Texture);
    for (int frame = 0; frame < 600 && images.decodingAhead(); ++frame) {
        canvas.engine.render();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(unseen->hasPixels());
    canvas.painter = [&](Renderer& to) { to.draw(*shown, {{0, 0, 64, 64}}, {}); };
    canvas.engine.render();
    canvas.painter = [](Renderer&) {};

    // The screen that held both goes; both are far within what the trim keeps of pictures that nothing holds.
    const std::weak_ptr<const Picture> wasShown = std::exchange(shown, nullptr);
    const std::weak_ptr<const Picture> wasUnseen = std::exchange(unseen, nullptr);
    const std::size_t before = canvas.engine.stats().textureBytes;
    images.trim();
    EXPECT_FALSE(wasShown.expired());
    EXPECT_TRUE(wasUnseen.expired());
    canvas.engine.render();
    EXPECT_LE(canvas.engine.stats().textureBytes + 1200 * 1200 * 4, before);
}

TEST(Images, DecodingAheadEndsWithThePictureOrTheEngine) {
    Canvas canvas;
    Images& images = canvas.engine.images();
    for (int index = 0; index < 8; ++index) {
        const std::string name = std::to_string(index) + ".png";
        canvas.save(name, Bitmap::filled({1024, 1024}, kGreen));
        images.decodeAhead(images.load(name));
    }
    images.trim(); // drops the older ones, whatever their decoding has come to
    const auto last = images.load("7.png");
    EXPECT_EQ(canvas.shoot([&](Renderer& to) { to.draw(*last, {{0, 0, 64, 64}}, {}); }).at(5, 5), kGreen);
    for (int index = 0; index < 7; ++index)
        images.decodeAhead(images.load(std::to_string(index) + ".png")); // still on their way when the engine goes
}

} // namespace
} // namespace engine
