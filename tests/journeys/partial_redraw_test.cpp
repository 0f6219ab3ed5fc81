#include "core/drawing_image.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "drive/dummy_robot.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "support/hall_test.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kWholeWindow = std::size_t{1280} * 720;

/// The game's frames, each drawn in parts over the one before, against the same frames drawn whole.
class PartialRedraw : public support::HallTest {
protected:
    /// So many frames, `every` apart. Gives the fewest pixels that one of them drew: a test that draws none in parts
    /// proves nothing.
    std::size_t expectFramesWhole(int frames, base::Millis every) {
        std::size_t fewest = kWholeWindow;
        for (int frame = 0; frame < frames; ++frame) {
            wait(every);
            const engine::Bitmap parts = engine().screenshot();
            fewest = std::min(fewest, engine().stats().pixelsDrawn);
            const engine::Bitmap whole = engine().screenshotWhole();
            EXPECT_EQ(engine::framesDiffer(parts, whole), "") << "frame " << frame;
        }
        return fewest;
    }
};

TEST_F(PartialRedraw, TheLobbysAmbientAnimationsAndAPopupSlidingInOverThem) {
    logIn();
    wait(8s);
    engine().screenshot();
    EXPECT_LT(expectFramesWhole(12, 100ms), kWholeWindow / 4);
    // The shade fades in over the whole window, and the popup slides in over it.
    tap("btn_setting");
    expectFramesWhole(12, 30ms);
}

TEST_F(PartialRedraw, ANodeHiddenInTheMiddleOfItsFlight) {
    logIn();
    wait(8s);
    auto& chip = core::runtime().root().add<core::DrawingImage>("common/chip.png");
    chip.pos(100, 300);
    chip.addPropTranslate(0, {.duration = 2s, .to = {900, 100}});
    chip.addPropRotate(1, {.duration = 2s, .to = 720});
    engine().screenshot();
    EXPECT_LT(expectFramesWhole(5, 100ms), kWholeWindow / 4);
    chip.setVisible(false);
    EXPECT_LT(expectFramesWhole(3, 100ms), kWholeWindow / 4);
    chip.setVisible(true);
    EXPECT_LT(expectFramesWhole(3, 100ms), kWholeWindow / 4);
}

TEST_F(PartialRedraw, CardsFlyingAcrossADummyTable) {
    logIn();
    drive::DummyRobot robot(*this);
    robot.sitAtATable();
    until("btn_ready");
    engine().screenshot();
    tap("btn_ready");
    EXPECT_LT(expectFramesWhole(40, 60ms), kWholeWindow / 2);
}

} // namespace
} // namespace journeys
