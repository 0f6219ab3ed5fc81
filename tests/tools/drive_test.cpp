/*
 * Runs short driver scripts against a program with no content of its own and checks the failure
 * text, the taps that arrive and what the engine holds afterwards. Each test hangs named drawings
 * on the shared root node, passes script lines to the fixture's run() and compares the text it
 * returns, where empty means success. The touch handlers append to one list in the fixture, so
 * targets and order can be compared once the script has ended. The last test leaves the scripts
 * aside and compares two walks of the driver's clock.
 */
#include "base/files.h"
#include "core/drawing_image.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "drive/script.h"
#include "engine/text_editor.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using core::DrawingBase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The least that the driver can run: a runtime and a fault text. While the text is empty a script
// may pass; a test sets it from outside to make the next run fail.
struct BareKernel : app::Program {
    explicit BareKernel(engine::Engine& engine) : runtime(engine) {}
    std::string fault() const override { return error; }

    core::Runtime runtime;
    std::string error;
};

struct DriveTest : testing::Test {
    // Takes no touch itself, so it serves as a container that only lends its name to the paths of
    // what it holds.
    DrawingBase& group(DrawingBase& parent, const std::string& name, const core::Rect& rect) {
        auto& node = parent.add<core::DrawingEmpty>();
        node.setName(name);
        return node.pos(rect.origin()).setSize(rect.size());
    }

    DrawingBase& button(DrawingBase& parent, const std::string& name, const core::Rect& rect) {
        auto& node = group(parent, name, rect);
        // The handler sees the other actions of a touch too; recording only the lift gives one
        // entry for each tap.
        node.setEventTouch({node, [this, &node](const core::TouchEvent& touch) {
                                if (touch.action == core::kFingerUp)
                                    tapped.push_back(pathOf(node));
                            }});
        return node;
    }

    // Has no touch handler: a tap aimed at it goes to the button that holds it, or fails when
    // nothing there takes touches.
    DrawingBase& label(DrawingBase& parent, const std::string& name, const std::string& text) {
        auto& node = parent.add<core::DrawingImage>(std::make_shared<core::ResText>(text));
        node.setName(name);
        return node;
    }

    /// What the script printed when it failed; empty when it passed.
    std::string run(std::string lines) {
        // The script writes into this buffer through a stream, and closing the stream flushes the
        // text, so it is read only after fclose. Reading it as a C string ends the result at the
        // first zero and drops the unused tail. The lines come by value because fmemopen wants
        // memory that is not const.
        std::string printed(4096, '\0');
        std::FILE* input = fmemopen(lines.data(), lines.size(), "r");
        std::FILE* errors = fmemopen(printed.data(), printed.size(), "w");
        const bool passed = script.run(input, "script", errors, errors);
        std::fclose(input);
        std::fclose(errors);
        return passed ? "" : printed.c_str();
    }

    // Members are built in the order of declaration, so the driver must stand before the script
    // that is made from it.
    Driver driver{{.engine = {.screen = {1920, 1080}}},
                  [](engine::Engine& engine, const std::string&) { return std::make_unique<BareKernel>(engine); }};
    Script script{driver};
    DrawingBase& root = core::getRootNode();
    std::vector<std::string> tapped;
};

// The popup covers the first "close", so the bare name reaches the one in the panel, and
// "popup/close" finds it although the path leaves out "panel". The card spans x 700 to 800 and the
// next one 720 to 820: the middle of "card" is covered, yet its tap lands in the free strip of 20
// units. The point 810 130 lies on "nextCard" alone.
TEST_F(DriveTest, TapsByNamePathAndPointThroughTheHitTest) {
    button(root, "close", {0, 0, 100, 100});
    auto& popup = button(root, "popup", {0, 0, 600, 400});
    label(button(group(popup, "panel", {200, 0, 400, 400}), "close", {0, 0, 100, 100}), "caption", "ปิด");
    button(root, "card", {700, 0, 100, 140});
    button(root, "nextCard", {720, 0, 100, 140});

    EXPECT_EQ(run("# a comment\n\ntap close\ntap popup/close\ntap caption\ntap card\ntap 810 130"), "");
    EXPECT_THAT(tapped, ElementsAre("popup/panel/close", "popup/panel/close", "popup/panel/close", "card", "nextCard"));
    EXPECT_EQ(driver.engine().stats().textureBytes, 0U) << "nothing was rasterised";
}

TEST_F(DriveTest, AFailingLineIsNamedWithWhatWasOnTheScreen) {
    // "shade" covers the whole of "play", so no free point is left to tap, unlike the half-covered
    // card above.
    button(root, "play", {0, 0, 100, 100});
    button(root, "shade", {0, 0, 200, 200});
    button(root, "secret", {300, 0, 100, 100}).hide();
    button(root, "faraway", {3000, 0, 100, 100});
    label(root, "money", "1,200").pos(500, 300);

    // Each line fails for a reason of its own. A text must match in full: "1,20" is the beginning
    // of "1,200" and still fails.
    const std::pair<std::string, std::string> cases[]{
        {"tap play", R"("play" is covered by "shade")"},
        {"tap secret", "not on the screen"},
        {"tap faraway", "not on the screen"},
        {"tap money", "takes no touch"},
        {"tap shade/money", "not on the screen"},
        {"expect money 1,20", R"(shows "1,200")"},
        {"until secret", "in vain"},
        {"type hello", "editor is not open"},
        {"drag 1 2 3", "usage"},
        {"wait soon", "usage"},
        {"server money 5", "no sandbox"},
        {"dance", "unknown command"},
    };
    for (const auto& [line, complaint] : cases)
        EXPECT_THAT(run("expect money 1,200\n" + line + "\ntap shade"),
                    AllOf(HasSubstr("line 2: "), HasSubstr(complaint), HasSubstr("money [500 300"),
                          Not(HasSubstr("secret ["))));
    EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(DriveTest, WaitsTypesShootsAndTakesNewCommands) {
    std::string typed;
    const auto timer = root.after(30s, [&] { label(root, "late", "มาแล้ว"); });
    script.add("edit", [&](const std::string& text) {
        // The limit counts characters, not bytes: of the ten code points typed, the first six are
        // kept, and they replace "old" instead of following it.
        driver.engine().editor().open({.text = text, .maxLength = 6}, [&](auto& value, bool) { typed = value; });
        return "";
    });
    const base::TempFolder folder;

    // The label appears at 30 s and the wait adds 500 ms, hence about 30,500 on the engine's
    // clock. Nothing here makes the folder "new", so the shot has to.
    EXPECT_EQ(run("until late\nwait 500\nedit old\ntype สวัสดีครับ\nshot " + folder / "new/shot.png"), "");
    EXPECT_NEAR(driver.engine().now().count(), 30'500, 100);
    EXPECT_EQ(typed, "สวัสดี");
    EXPECT_EQ(engine::Bitmap::measure(folder / "new/shot.png"), (engine::PixelSize{1920, 1080}));
}

TEST_F(DriveTest, DragsInDesignUnitsAndSendsTheSystemsEvents) {
    std::vector<core::Vec2> path;
    group(root, "list", {0, 0, 400, 400}).setEventDrag({root, [&](const core::TouchEvent& touch) {
                                                            path.push_back(touch.point);
                                                        }});
    std::string events;
    core::listen<core::Event::Back>(root, [&] { events += "back "; });
    core::listen<core::Event::Pause>(root, [&] { events += "pause "; });
    core::listen<core::Event::Resume>(root, [&] { events += "resume "; });

    // The finger travels 180 units upwards in more than ten reported points, starting and ending
    // exactly where the line says.
    EXPECT_EQ(run("drag 100 300 100 120\npause\nresume\nback"), "");
    ASSERT_GT(path.size(), 10U);
    EXPECT_EQ(path.front(), core::Vec2(100, 300));
    EXPECT_EQ(path.back(), core::Vec2(100, 120));
    EXPECT_EQ(events, "pause resume back ");
}

TEST_F(DriveTest, AMissingImageOrTheErrorScreenFails) {
    root.add<core::DrawingImage>("no/such.png");
    EXPECT_THAT(run("wait 1"), HasSubstr("no/such.png"));
    // The image is allowed before the fault is set, so the last run can fail for the fault alone.
    driver.allowMissing("no/such.png");
    EXPECT_EQ(run("wait 1"), "");
    static_cast<BareKernel&>(driver.program()).error = "bad state";
    EXPECT_THAT(run("wait 1"), HasSubstr("bad state"));
}

// Timers that fall at odd moments, one that sets the next and one that repeats: each must fire in the first frame at
// or after its moment, as when every frame is stepped, while the frames between them pass at once.
TEST_F(DriveTest, AWaitPassesTheQuietFramesAndEveryTimerStillFallsInTheFrameItWouldHave) {
    // Sets the same timers and waits 10 s, noting each firing relative to the start, since both
    // walks share one clock that runs on. Expected are "once", "chain", "chained" and three
    // repeats, near 3, 6 and 9 s.
    const auto firings = [this](bool passQuiet) {
        if (passQuiet)
            driver.passQuietFrames();
        std::vector<std::pair<std::string, Millis>> fired;
        const Millis start = driver.engine().now();
        const auto note = [&](std::string what) { fired.emplace_back(std::move(what), driver.engine().now() - start); };
        const auto once = root.after(2'345ms, [&] { note("once"); });
        core::Timer chained;
        const auto chain = root.after(4'001ms, [&] {
            note("chain");
            chained = root.after(10ms, [&] { note("chained"); });
        });
        const auto repeat = root.every(3s, [&] { note("repeat"); });
        const std::uint64_t frames = driver.engine().frameNumber();
        driver.wait(10s);
        return std::pair(fired, driver.engine().frameNumber() - frames);
    };
    // The stepped walk must come first: passing quiet frames is switched on for the driver and not
    // switched off again.
    const auto [stepped, allFrames] = firings(false);
    const auto [passed, fewFrames] = firings(true);

    ASSERT_EQ(passed.size(), stepped.size());
    for (std::size_t at = 0; at < passed.size(); ++at) {
        EXPECT_EQ(passed[at].first, stepped[at].first);
        // Frames are 16 or 17 ms, and the two walks need not start on the same boundary.
        EXPECT_NEAR(passed[at].second.count(), stepped[at].second.count(), 17) << passed[at].first;
    }
    // Ten seconds at 60 frames a second are 600 frames, less one for where the walk starts. The
    // quiet walk needs only a few frames around its firings.
    EXPECT_GE(allFrames, 599U);
    EXPECT_LT(fewFrames, 30U);
}

} // namespace
} // namespace drive
