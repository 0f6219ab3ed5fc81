/*
 * Exercises the runtime as a whole: the canvas it derives from a screen, what a run leaves behind
 * when it ends, the system events it passes on, and the device functions of System. The restart
 * test builds its own engine and runtimes, because it needs two runs in a row on one engine. The
 * others use the shared fixture, feed input through the engine and read back what listeners heard
 * or what System returns.
 */
#include "core/runtime.h"

#include "base/files.h"
#include "base/log.h"
#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/system.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

TEST(Display, ShowsTheWholeCanvasOnAnyScreen) {
    // The design canvas is 1280 by 720. The smaller of the two scales wins and the other side
    // grows: 2048 / 1280 = 1.6 is less than 1536 / 720, so the height becomes 1536 / 1.6 = 960
    // units.
    const std::pair<engine::PixelSize, Size> screens[] = {{{1280, 720}, {1280, 720}},
                                                          {{1920, 1080}, {1280, 720}},
                                                          {{1600, 720}, {1600, 720}},
                                                          {{2048, 1536}, {1280, 960}}};
    for (const auto& [pixels, units] : screens)
        EXPECT_EQ(Display(pixels).size(), units);
    // Left edge measured from the centre of a canvas 1280 wide.
    EXPECT_EQ(Display({1920, 1080}).c_left, -640);
}

TEST(Restart, LeavesNothingOfTheLastRunEvenWhenItsTearDownFails) {
    struct Faulty : DrawingEmpty {
        // Throws in the middle of the tear-down, while the drawing still has a child, so the
        // runtime has to finish the rest regardless.
        void dtor() override { throw std::runtime_error("fault"); }
    };
    engine::Engine engine;
    const std::size_t objectsBefore = liveObjectCount();
    // Lives outside both runs, so its delayed call can only disappear with the run that scheduled
    // it.
    Object outsider;
    int calls = 0;
    {
        Runtime first(engine);
        first.root().add<Faulty>().add<DrawingEmpty>();
        first.root().add<DrawingEmpty>().addPropRotate(0, {.kind = kAnimRepeat, .duration = 1s, .to = 360});
        outsider.later(10ms, [&] { ++calls; });
        // One engine takes one runtime at a time; the failed attempt must leave the first one
        // working.
        EXPECT_THROW(Runtime{engine}, std::logic_error);
    }
    EXPECT_EQ(liveObjectCount(), objectsBefore);
    EXPECT_EQ(System::getDrawingNum() + System::getAnimNum() + System::getPropNum(), 0);

    const Runtime second(engine);
    outsider.later(10ms, [&] { calls += 10; });
    engine.run(100ms);
    // Exactly 10: had the call scheduled in the first run survived, it would have added 1.
    EXPECT_EQ(calls, 10);
}

class Entries : public support::RuntimeTest {
protected:
    template <class Heard>
    void note(const std::string& name) {
        // Heard cannot be deduced from the arguments, so each use names its event type.
        listen<Heard>(runtime.owner(), [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(Entries, SystemEventsReachTheirListenersWhileSwitchedOn) {
    note<Event::Back>("back");
    note<Event::Call>("call");
    note<Event::Pause>("pause");
    note<Event::Resume>("resume");
    note<Event::RawTouch>("touch");
    // Raw touches are still switched off here, so this tap is not heard. The press after the
    // switch gives the single "touch" at the end of the journal.
    tap({5, 5});
    pressBack();
    System::setEventResumeEnable(false);
    System::setEventTouchRawEnable(true);
    engine.post(engine::input::FocusChanged{});
    engine.post(engine::input::Pause{});
    // Resume was switched off above, so its listener stays silent although the input arrives.
    engine.post(engine::input::Resume{});
    press({5, 5});
    EXPECT_THAT(heard, ElementsAre("back", "call", "pause", "touch"));
}

TEST_F(Entries, TheSystemTimerNeedsAnId) {
    std::vector<int> ids;
    listen<Event::Timeout>(runtime.owner(), [&](const Event::Timeout& timeout) { ids.push_back(timeout.id); });
    // No id has been stored yet, so this firing is dropped; the next one, after the dictionary
    // entry is set, reports 5.
    runtime.onSystemTimer();
    Dict("SystemTimer").setInt("Id", 5);
    runtime.onSystemTimer();
    EXPECT_THAT(ids, ElementsAre(5));
}

using Device = support::RuntimeTest;

TEST_F(Device, FileOperationsTakeFilesOnlyAndReportFailure) {
    const std::string folder = System::getStorageUserPath();
    ASSERT_TRUE(base::writeFile(folder + "a", "12345"));
    EXPECT_TRUE(System::moveFile(folder + "a", folder + "b"));
    EXPECT_TRUE(System::removeFile(folder + "a"));
    EXPECT_FALSE(System::removeFile(folder + "a"));
    // A folder is refused even though it exists.
    EXPECT_FALSE(System::removeFile(folder));
    // A missing file reports -1, which keeps it distinct from a file of no bytes.
    EXPECT_EQ(System::getFileSize(folder + "a"), -1);
    EXPECT_EQ(System::getFileSize(folder + "b"), 5);
}

TEST_F(Device, TheFirstScaleStaysWhateverCanvasIsStoredLater) {
    const float scale = System::getLayoutScale();
    System::setLayoutWidth(960);
    System::setLayoutHeight(640);
    EXPECT_EQ(System::getLayoutWidth(), 960);
    EXPECT_EQ(System::getLayoutHeight(), 640);
    // Storing another canvas changes the numbers read back and nothing in the layout: the scale
    // was settled at the start, and the screen still measures 1280 units across.
    EXPECT_EQ(System::getLayoutScale(), scale);
    EXPECT_EQ(System::getScreenScaleWidth(), 1280);
}

TEST_F(Device, TheAudioSearchMayBeAskedInTwoHalves) {
    const std::string folder = System::getStorageUserPath() + "sounds/";
    ASSERT_TRUE(base::writeFile(folder + "chip.ogg", "x"));
    System::pushFrontAudioSearchPath(folder);
    // The first half hands over the name and the getter then gives the path found for it, the same
    // one that getAudioFullPath finds in a single call.
    System::setAndroidAudioFullFile("chip.ogg");
    EXPECT_EQ(System::getAndroidAudioFullFile(), System::getAudioFullPath("chip.ogg"));
    EXPECT_THAT(System::getAndroidAudioFullFile(), testing::EndsWith("sounds/chip.ogg"));
    System::setAndroidAudioFullFile("none.ogg");
    EXPECT_EQ(System::getAndroidAudioFullFile(), "");
}

TEST_F(Device, RetiredSettingsOnlySaySo) {
    const base::log::Capture log;
    System::setSocketLogEnable(true);
    System::setBackpressExitEnable(true);
    System::setScriptError("typed by hand");
    EXPECT_EQ(System::getScriptError(), "");
    EXPECT_TRUE(log.contains("setBackpressExitEnable does nothing"));

    System::setSocketHeaderSize(12);
    // Without an argument the setter goes back to its default, 9, and so undoes the 12.
    System::setSocketHeaderSize();
    EXPECT_EQ(runtime.switches().socketHeaderSize, 9);
}

TEST_F(Device, AnUprightSceneStillCoversTheScreen) {
    root().refreshRootNodeSize(true);
    EXPECT_EQ(root().getSize(), Size(720, 1280));
    // The scene is turned on its side: its origin sits at the screen's bottom-left corner, and its
    // 720 units of width run along the screen's height.
    EXPECT_LT((root().getAbsolutePos() - Vec2(0, 720)).length(), 0.01);
    root().refreshRootNodeSize(false);
    EXPECT_EQ(root().getScreenRect(), Rect(0, 0, 1280, 720));
}

} // namespace
} // namespace core
