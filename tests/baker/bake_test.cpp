/*
 * Bakes small source trees inside a temporary folder and checks the installed files, the package
 * lists, the count that a bake returns and the texts of its errors. The fixture writes sources
 * below assets, bakes them into data and reads the results back from there. Order matters within a
 * test: a first bake leaves the state against which the next one is measured. The last test leaves
 * the fixture aside and runs the parallel job runner under a changed environment variable.
 */
#include "baker/bake.h"

#include "baker/job.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace baker {
namespace {

using testing::HasSubstr;

// inset names no colour itself. It reaches gold only through fill, so an image made with inset
// depends on a tone two steps away.
constexpr auto kTemplates = R"(<templates>
  <colour name="gold" tones="#fff #fc0 #c80 #420"/>
  <template name="fill" takes="colour=gold"><rect width="{w}" height="{h}" fill="{mid(colour)}"/></template>
  <template name="inset"><layers>fill pad=2</layers></template>
</templates>)";

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // writable string of its own.
        std::string pattern = std::filesystem::temp_directory_path() / "baker-XXXXXX";
        m_root = mkdtemp(pattern.data());
        // Every test of the fixture starts with these templates in place, so a manifest can use
        // fill and inset at once.
        source("hall/art/kit.xml", kTemplates);
    }
    ~BakeTest() override { remove_all(m_root); }

    void source(const Path& path, std::string_view text) { writeFile(m_root / "assets" / path, text); }
    Path data(const Path& path = "") const { return m_root / "data" / path; }
    std::size_t bakeAll() { return bake(m_root / "assets", m_root / "data"); }

    // Gives the error of a bake as text. A bake that succeeds gives "no error", so a substring
    // check then fails with a readable message.
    std::string failure() {
        try {
            bakeAll();
        } catch (const BakeError& error) {
            return error.what();
        }
        return "no error";
    }

    /// From the header of a PNG file.
    std::pair<int, int> sizeOf(const Path& image) const {
        // In a PNG the big-endian width fills bytes 16 to 19 and the height bytes 20 to 23. Only
        // the low two bytes of each are read, which is enough below 65536. The cast to an unsigned
        // byte keeps values above 127 from turning negative.
        const std::string bytes = readFile(data(image));
        const auto number = [&](int at) { return std::uint8_t(bytes[at]) * 256 + std::uint8_t(bytes[at + 1]); };
        return {number(18), number(22)};
    }

    Path m_root;
};

TEST_F(BakeTest, InstallsEachKindOfSourceAndListsItInItsPackage) {
    // The hall's files install without its name in the path, giving scripts/version, while those
    // of dummy gain a folder, giving scripts/dummy/version.
    source("hall/version", "182");
    source("hall/view/screens/a.xml", "<View/>");
    source("dummy/version", "150");
    source("dummy/view/room.xml", "<View/>");
    source("dummy/art/room.art", "dummy/bg.png 30x20 fill");
    source("dummy/sound/room.sound", "instrument beep synth {d} sine {f}\ndummy/win beep C5 E5");
    bakeAll();

    EXPECT_EQ(readFile(data("packages/hall.txt")), "scripts/version\nscripts/view/screens/a.xml\n");
    EXPECT_EQ(readFile(data("packages/dummy.txt")),
              "audio/mp3/dummy/win.mp3\naudio/ogg/dummy/win.ogg\nimages/dummy/bg.png\nimages/dummy/bg@2x.png\n"
              "scripts/dummy/version\nscripts/view/dummy/room.xml\n");
    EXPECT_EQ(readFile(data("scripts/dummy/version")), "150");
    EXPECT_EQ(sizeOf("images/dummy/bg.png"), std::pair(30, 20));
    EXPECT_EQ(sizeOf("images/dummy/bg@2x.png"), std::pair(60, 40));
    EXPECT_TRUE(readFile(data("audio/ogg/dummy/win.ogg")).starts_with("OggS"));
}

TEST_F(BakeTest, BakesOnlyWhatAChangeReaches) {
    source("hall/art/a.art", "nested.png 8x8 inset\nplain.png 8x8 fill #f00\nletter.png 20x20 text A");
    bakeAll();
    // Nothing has changed since the first bake, so no work may be counted.
    EXPECT_EQ(bakeAll(), 0U);

    const std::string before = readFile(data("images/nested.png"));
    std::string templates = kTemplates;
    // The new tone is as long as the old one, so the size of the file does not give the change
    // away. letter.png names neither fill nor inset and must stay out of the count.
    source("hall/art/kit.xml", templates.replace(templates.find("#fc0"), 4, "#0cf"));
    EXPECT_EQ(bakeAll(), 2U) << "the two images that can reach the colour";
    EXPECT_NE(readFile(data("images/nested.png")), before);

    // Losing one of the files made for an image is enough to bake that image again.
    remove(data("images/letter@2x.png"));
    EXPECT_EQ(bakeAll(), 1U);
}

TEST_F(BakeTest, ACopiedTreeStaysCurrent) {
    source("hall/art/a.art", "a.png 8x8 fill\natlas pintu/a\nb.png 8x8 fill");
    bakeAll();
    const Path elsewhere = m_root / "elsewhere";
    // A recursive copy creates its target folder but not the parent of that target.
    create_directory(elsewhere);
    for (const char* folder : {"assets", "data"})
        copy(m_root / folder, elsewhere / folder, std::filesystem::copy_options::recursive);
    // The copy has other absolute paths and usually newer file times, so neither may count as a
    // change.
    EXPECT_EQ(bake(elsewhere / "assets", elsewhere / "data"), 0U);
}

TEST_F(BakeTest, RemovesWhatNoSourceMakesButNeverEmptiesAForeignFolder) {
    source("hall/art/a.art", "old/a.png 8x8 fill");
    bakeAll();
    source("hall/art/a.art", "new/a.png 8x8 fill");
    bakeAll();
    // The folder itself has to go, not just the image in it.
    EXPECT_FALSE(exists(data("images/old")));
    EXPECT_TRUE(exists(data("images/new/a.png")));

    writeFile(m_root / "letters/mother.txt", "dear");
    // No bake made this folder, so it is refused before anything in it is removed.
    EXPECT_THROW(bake(m_root / "assets", m_root / "letters"), BakeError);
    EXPECT_TRUE(exists(m_root / "letters/mother.txt"));
}

TEST_F(BakeTest, SeveralManifestsFillOneMapAndOneMayChangeAlone) {
    source("hall/art/a.art", "atlas pintu/popu\na.png 10x6 fill");
    // The two series advance together: b1.png is 4x5 and b2.png is 4x9. This manifest names its
    // own sheet, while the other one gets popu.a.png from the names of map and manifest.
    source("hall/art/b.art", "atlas pintu/popu sheet.png\nb{1,2}.png 4x{5,9} fill");
    bakeAll();
    source("hall/art/a.art", "atlas pintu/popu\na.png 12x6 fill");
    EXPECT_EQ(bakeAll(), 2U) << "one sheet and the map";
    // Images lie two units from the edge and from each other, the taller first: b2.png sits at y
    // 2, and b1.png follows at 2 + 9 + 2 = 13.
    EXPECT_EQ(readFile(data("scripts/pintu/popu.json")), R"({
  "a.png": {"file": "pintu/popu.a.png", "x": 2, "y": 2, "width": 12, "height": 6},
  "b1.png": {"file": "sheet.png", "x": 2, "y": 13, "width": 4, "height": 5},
  "b2.png": {"file": "sheet.png", "x": 2, "y": 2, "width": 4, "height": 9}
}
)");
}

TEST_F(BakeTest, AMistakeNamesItsLineAndFailsUntilItIsMended) {
    const std::pair<std::string, std::string> cases[] = {
        {"b.png 8x8 nothing", "nothing: no such template"},
        {"b.png 8x8 fill mauve", "no colour \"mauve\""},
        {"b.png 8x8 fill radius=3", "\"radius\" is not among its parameters: colour"},
        {"b.png 8x8 icon no-such-icon", "has no icon"},
        {"b.png 8x8 ( fill", "not closed"},
        {"b.png 8 fill", "WIDTHxHEIGHT"},
        {"b{1,2}.png 8x8 fill {#f00,#0f0,#00f}", "no series as long"},
        {"../b.png 8x8 fill", "not a plain relative name"},
        {"a.png 8x8 fill", "images/a.png is already made by"},
        {"b.png 8x8 loop\ndefine loop : loop", "uses itself"},
    };
    for (const auto& [line, message] : cases) {
        source("hall/art/a.art", "a.png 8x8 fill\n" + line);
        // The second attempt finds the same sources. It must fail too, so a failed bake may not be
        // recorded as current.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(failure(), testing::AllOf(HasSubstr("a.art:2: "), HasSubstr(message)));
    }
}

TEST(Workers, KeepToTheJobsThatTheBuildMayRun) {
    const char* before = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    // setenv may invalidate the pointer from getenv, so the text is copied first. Afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = before ? before : "";
    const auto mostAtOnce = [](const char* level) {
        setenv("CMAKE_BUILD_PARALLEL_LEVEL", level, 1);
        std::atomic<int> running = 0, most = 0, done = 0;
        const auto errors = runInParallel(24, [&](std::size_t index) {
            const int now = ++running;
            // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends
            // once the stored maximum is at least now.
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);)
                ;
            // The pause makes jobs overlap, so that a surplus worker would show in the maximum.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            --running;
            ++done;
            // Thrown after the counters are updated, so done still reaches 24. The text must
            // arrive in the slot of job 5 without stopping the other jobs.
            if (index == 5)
                throw std::runtime_error("five");
        });
        EXPECT_EQ(done, 24);
        EXPECT_EQ(errors[5], "five");
        return most.load();
    };

    EXPECT_LE(mostAtOnce("2"), 2);
    // A level that is not a number must still leave at least one worker.
    EXPECT_GE(mostAtOnce("many"), 1);
    if (before)
        setenv("CMAKE_BUILD_PARALLEL_LEVEL", saved.c_str(), 1);
    else
        unsetenv("CMAKE_BUILD_PARALLEL_LEVEL");
}

} // namespace
} // namespace baker
