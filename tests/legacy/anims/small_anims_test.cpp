/*
 * Checks a shake that jitters a drawing for a limited number of ticks, and a win animation that
 * moves a screen through zoom, shake and settle stages. Both are observed from outside, by the
 * target's position or by the slots occupied on it, while time is advanced in steps. The tests
 * also cut the effects short by stopping, releasing or destroying one side, and then check that
 * nothing is left running.
 */
#include "legacy/anims/small/anim_shake.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

#include <set>

namespace legacy {
namespace {

class SmallAnims : public support::RuntimeTest {
protected:
    core::DrawingBase& screenRoot = root().add<core::DrawingEmpty>();
    // 40, 60 is the resting place the shake has to restore.
    core::DrawingBase& panel = screenRoot.add<core::DrawingEmpty>().align(core::kAlignTopLeft, 40, 60);
};

TEST_F(SmallAnims, AShakeJittersItsTargetAndPutsItBack) {
    const core::Weak<AnimShake> shake = root().add<AnimShake>();
    shake->play(&panel);
    // Collects distinct places, because the bounds below would also hold for a panel that never
    // moved.
    std::set<std::pair<float, float>> places;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        places.insert({panel.getPos().x, panel.getPos().y});
        // The jitter stays within one unit left and two units right of the resting x of 40.
        EXPECT_GE(panel.getPos().x, 39);
        EXPECT_LE(panel.getPos().x, 42);
    }
    EXPECT_GT(places.size(), 1u) << "it moved";
    EXPECT_TRUE(shake) << "still shaking half a second on";
    advance(1s);
    EXPECT_FALSE(shake) << "released after 21 ticks";
    EXPECT_EQ(panel.getPos(), (core::Vec2{40, 60}));
}

TEST_F(SmallAnims, AShakeLeavesAGoneTargetAndARootAlone) {
    const core::Weak<AnimShake> shake = root().add<AnimShake>();
    screenRoot.setPos(5, 5);
    shake->play(&screenRoot);
    advance(200ms);
    EXPECT_EQ(screenRoot.getPos(), (core::Vec2{5, 5})) << "a screen's root is not moved";

    // The same shake is played again, so refusing the root must not have released it.
    shake->play(&panel);
    advance(200ms);
    panel.destroy();
    advance(100ms);
    EXPECT_FALSE(shake) << "released at the next tick";
}

class WinGames : public SmallAnims {
protected:
    core::DrawingBase& screen = root().add<core::DrawingEmpty>().setSize(1280, 720);

    // True while at least one stage still holds its slot on the screen.
    bool anySlot() const {
        return screen.hasProp(AnimationWinGame::kZoomSlot) || screen.hasProp(AnimationWinGame::kShakeSlot) ||
               screen.hasProp(AnimationWinGame::kSettleSlot);
    }
};

TEST_F(WinGames, BounceShakeAndSettleLeavingNoSlot) {
    auto& win = root().add<AnimationWinGame>(screen);
    win.play();
    // The checks fall at 100 ms (zoom), 400 ms (shake), 1500 ms (settle) and 1900 ms (all slots
    // free). Changing a stage's length means moving these points too.
    advance(100ms);
    EXPECT_TRUE(screen.hasProp(AnimationWinGame::kZoomSlot));
    advance(300ms);
    EXPECT_TRUE(win.shaking());
    EXPECT_TRUE(screen.hasProp(AnimationWinGame::kShakeSlot));
    advance(1100ms);
    EXPECT_FALSE(win.shaking());
    EXPECT_TRUE(screen.hasProp(AnimationWinGame::kSettleSlot));
    EXPECT_FALSE(screen.hasProp(AnimationWinGame::kZoomSlot)) << "never both zooms at once";
    advance(400ms);
    EXPECT_FALSE(anySlot());
}

TEST_F(WinGames, StoppedOrDeletedMidShakeTakeTheShakeWithThem) {
    auto& win = root().add<AnimationWinGame>(screen);
    win.play();
    advance(500ms);
    ASSERT_TRUE(win.shaking());
    win.stop();
    EXPECT_FALSE(anySlot());
    // Two seconds outlast a full run of at most 1900 ms, so a later stage that was still scheduled
    // would have shown itself.
    advance(2s);
    EXPECT_FALSE(anySlot()) << "nothing comes back";

    // Held weakly because release may end the object; only the screen is read afterwards.
    const core::Weak<AnimationWinGame> again = root().add<AnimationWinGame>(screen);
    again->play();
    advance(500ms);
    again->release();
    EXPECT_FALSE(anySlot());

    auto& gone = root().add<AnimationWinGame>(screen);
    gone.play();
    advance(500ms);
    // Here the target goes first. The screen is not touched again, and the animation has to notice
    // the loss and stop shaking.
    screen.destroy();
    advance(2s);
    EXPECT_FALSE(gone.shaking());
}

} // namespace
} // namespace legacy
