/*
 * Checks tweens that animate a drawing through a property in a numbered slot. Each call takes an
 * argument block, fills in the computed end values, and returns the running animation, or null
 * when it cannot start. When the time is up the result is stored, either on the drawing itself or
 * as a fixed property in the slot, and the completion callback runs. All tests share one slot and
 * one completion counter, so an occupied slot or a missed ending shows up directly.
 */
#include "legacy/engine/transition/transition.h"

#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

constexpr int kSlot = 7;

class Transitions : public support::RuntimeTest {
protected:
    core::DrawingBase& drawing = runtime.owner().own<core::DrawingEmpty>();
    int completed = 0;

    // Builds a fresh block for each tween of 400 ms, since the calls write end values into it. No
    // easing name means a plain tween.
    TweenArgs args(std::optional<std::string> easing = {}) {
        TweenArgs made;
        made.sequence = kSlot;
        made.time = 400ms;
        made.easing = std::move(easing);
        made.onComplete = {runtime.owner(), [this] { ++completed; }};
        return made;
    }
};

TEST_F(Transitions, AMoveRunsItsOffsetThenSetsThePlace) {
    drawing.setPos(10, 20);
    for (const std::optional<std::string>& easing :
         {std::optional<std::string>{}, std::optional<std::string>{"sinOut"}}) {
        // Puts the drawing back, so the eased pass starts from the same place as the plain one.
        drawing.setPos(10, 20);
        TweenArgs move = args(easing);
        move.diffX = 100;
        // The offset runs from 0 to 100 in the slot while the stored position stays at 10, 20. At
        // the end 10 + 100 = 110 is stored and the slot is freed; otherwise the offset would count
        // twice.
        core::AnimBase* anim = transition::moveBy(drawing, move);
        ASSERT_TRUE(anim);
        EXPECT_EQ(*move.x, 110) << "the end point is written back";
        EXPECT_EQ(*move.y, 20);
        advance(200ms);
        EXPECT_GT(anim->getCurValue(), 0);
        EXPECT_LT(anim->getCurValue(), 100);
        EXPECT_EQ(drawing.getPos(), (base::Vec2{10, 20})) << "the place waits for the end";
        advance(300ms);
        EXPECT_EQ(drawing.getPos(), (base::Vec2{110, 20}));
        EXPECT_FALSE(drawing.hasProp(kSlot));
    }
    EXPECT_EQ(completed, 2);
}

TEST_F(Transitions, EasingNamesIgnoreCaseAndUnknownOnesGoStraight) {
    EXPECT_TRUE(transition::hasEasing("bounceOut"));
    EXPECT_TRUE(transition::hasEasing("BOUNCEOUT"));
    EXPECT_TRUE(transition::hasEasing("jumpy"));
    EXPECT_FALSE(transition::hasEasing("expout"));

    TweenArgs move = args("expout");
    move.x = 200;
    core::AnimBase* anim = transition::moveTo(drawing, move);
    // Half of 400 ms on the way from 0 to 200 gives 100; the tolerance of 10 covers whole frames.
    advance(200ms);
    EXPECT_NEAR(anim->getCurValue(), 100, 10) << "linear";
}

TEST_F(Transitions, AnEasedTweenNeedsAFreeSlotAndAPlainOneReplacesIt) {
    // Occupies the slot beforehand. The eased tween then returns null and never calls back, while
    // the plain one takes the slot over, which leaves a single completion.
    drawing.addPropTranslateSolid(kSlot, {5, 5});
    TweenArgs eased = args("backOut");
    eased.opacity = 0.5;
    EXPECT_FALSE(transition::fadeTo(drawing, eased));

    TweenArgs plain = args();
    EXPECT_TRUE(transition::fadeOut(drawing, plain));
    EXPECT_EQ(*plain.opacity, 0);
    advance(500ms);
    EXPECT_FLOAT_EQ(drawing.getTransparency(), 0);
    EXPECT_EQ(completed, 1) << "only the plain one ends";
}

TEST_F(Transitions, TurnsAndScalesEndInAFixedStateInTheirSlot) {
    // With no angle given the target is a full turn of 360, so half time reads about 180.
    TweenArgs turn = args();
    core::AnimBase* anim = transition::rotateTo(drawing, turn);
    advance(200ms);
    EXPECT_NEAR(anim->getCurValue(), 180, 20) << "from 0 toward a whole turn";
    advance(300ms);
    // Unlike a move, a rotation stays in its slot as a fixed property, because that is where its
    // final angle is kept.
    const auto* fixed = dynamic_cast<const core::PropRotateSolid*>(drawing.getProp(kSlot));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->channels().front().value(), 360);

    drawing.removeProp(kSlot);
    drawing.setScale({1.5, 1.5});
    TweenArgs grow = args();
    grow.scale = 2;
    anim = transition::scaleBy(drawing, grow);
    // The factor applies to the drawing's own scale: 1.5 · 2 = 3.
    EXPECT_EQ(*grow.scaleX, 3);
    EXPECT_EQ(anim->getCurValue(), 1) << "the start is 1, not the drawing's scale";
    advance(500ms);
    const auto* scaled = dynamic_cast<const core::PropScaleSolid*>(drawing.getProp(kSlot));
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->channels()[0].value(), 3);
    EXPECT_EQ(completed, 2);
}

TEST_F(Transitions, ARepeatingTweenEndsAfterOnePeriod) {
    TweenArgs tint = args();
    tint.animType = core::kAnimRepeat;
    tint.color = base::Color{255, 0, 0};
    ASSERT_TRUE(transition::tintTo(drawing, tint));
    // Three periods of 400 ms pass, yet the tween completes once, keeps the red colour and frees
    // its slot.
    advance(1200ms);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(drawing.getColor().g, 0);
    EXPECT_FALSE(drawing.hasProp(kSlot));
}

TEST_F(Transitions, RefuseAMissingSlot) {
    // The slot number has no default, so leaving it out throws before anything starts.
    TweenArgs noSlot;
    EXPECT_THROW(transition::moveTo(drawing, noSlot), std::invalid_argument);
}

} // namespace
} // namespace legacy
