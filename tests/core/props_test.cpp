/*
 * Drives a card through numbered prop slots and checks where it ends up on the surface, what it
 * reports and what is left alive. Each slot holds one prop, and the effects of the slots combine
 * into the card's position, turn and size. The fixture's callback counts end events, and time
 * moves only when a test calls advance() or step(), so each expected position follows from the
 * elapsed time. Later tests cover replacing a slot, ending events that change the card, and
 * animators owned by someone else.
 */
#include "core/props.h"

#include "base/log.h"
#include "core/system.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

// Compares by distance, so that rounding in the transforms does not fail a test; a point may lie
// up to 0.01 units off.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2(x, y)).length() < 0.01;
}

class Props : public support::RuntimeTest {
protected:
    DrawingBase& card = root().add<DrawingEmpty>().setSize(100, 40).pos(200, 100);
    int calls = 0;
    Callback<void()> count{runtime.owner(), [this] { ++calls; }};
};

TEST_F(Props, AFinishedMoveHoldsItsEndUntilTheSlotIsCleared) {
    card.addPropTranslate(1, {.duration = 200ms, .to = {80, -40}}).setEvent(count);
    advance(100ms);
    // Half of 200 ms gives half the offset, (40, -20), on top of (200, 100).
    EXPECT_THAT(card.getAbsolutePos(), IsAt(240, 80));
    advance(1s);
    EXPECT_THAT(card.getAbsolutePos(), IsAt(280, 60));
    // The card's own position stays as it was set; a prop shifts the result and does not write the
    // position back.
    EXPECT_EQ(card.getUnalignPos(), Vec2(200, 100));
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(card.removeProp(1));
    EXPECT_FALSE(card.removeProp(1));
    EXPECT_THAT(card.getAbsolutePos(), IsAt(200, 100));
}

TEST_F(Props, OffsetsAreInTheParentsUnitsAndPivotsOnThePictureWhateverTheSlots) {
    card.addPropTranslateSolid(1, {10, 0});
    card.addPropRotateSolid(2, 90, kCenterDrawing);
    card.addPropScale(3, {.to = 3, .pivot = kCenterDrawing});
    card.addPropScaleSolid(4, 0.5);
    EXPECT_THAT(card.convertPointToSurface({50, 20}), IsAt(235, 110));
    // The point is 50 right of the centre (50, 20). Scaling by 3 makes that 150, the quarter turn
    // points it down, giving (50, 170), and 0.5 about the top-left corner gives (25, 85). The
    // shift of 10 comes last and is not scaled: 200 + 10 + 25 = 235 and 100 + 85 = 185.
    EXPECT_THAT(card.convertPointToSurface({100, 20}), IsAt(235, 185));

    card.stopAllActions();
    card.addPropScaleSolid(0, {2, 1}, {100, 0});
    // Doubling x about 100 sends the left edge from 0 to -100, so the card spans 100 to 300 on the
    // surface.
    EXPECT_EQ(card.getScreenRect(), Rect(100, 100, 200, 40));
}

TEST_F(Props, TheTurnIsTheSumOfTheRotationsAtThisMoment) {
    EXPECT_EQ(card.getRotate(), 0);
    card.addPropRotateSolid(1, 300);
    card.addPropRotate(2, {.duration = 1s, .from = 0, .to = 90});
    card.addPropTranslateSolid(3, {10, 0});
    advance(500ms);
    // 300 from the fixed turn and 45 from the half-finished one.
    EXPECT_NEAR(card.getRotate(), 345, 0.01) << "not brought within a circle";
    EXPECT_NEAR(card.getRotate(2), 45, 0.01);
    EXPECT_EQ(card.getRotate(3), 0) << "no rotation in the slot";
    EXPECT_EQ(card.getRotate(9), 0);
    card.removeProp(1);
    advance(1s);
    EXPECT_NEAR(card.getRotate(), 90, 0.01);
}

TEST_F(Props, ReplacingOrClearingASlotCancelsItsEventAndFreesEverything) {
    card.addPropScaleWithEasing(1, {}).setEvent(count);
    // Takes over slot 1 from the line before, whose event must then stay silent; two slots are
    // therefore in use, not three.
    card.addPropColor(1, {.duration = 100ms, .to = {0, 0, 0}, .ease = Ease::SinIn}).setEvent(count);
    card.addPropRotateEase(2, {.duration = 100ms, .to = 90, .ease = Ease::BackOut})->setEvent(count);
    card.schedule([this] { ++calls; }, 50ms);
    EXPECT_EQ(System::getPropNum(), 2);
    EXPECT_EQ(System::getResNum(), 4);

    checkAndRemoveOneProp(&card, 1);
    checkAndRemoveOneProp(nullptr, 1);
    // Stops the scheduled call as well as the props: it would otherwise raise the count after 50
    // ms.
    card.stopAllActions();
    EXPECT_EQ(System::getPropNum() + System::getAnimNum() + System::getResNum(), 0);
    advance(1s);
    EXPECT_EQ(calls, 0);
}

TEST_F(Props, FixedEasedAndPathPropsLeaveATakenSlotAlone) {
    const base::log::Capture log;
    card.addPropTranslateSolid(7, {5, 5});
    card.addPropTranslateSolid(7, {50, 50});
    // The Ease and Curve forms return a pointer, which is null when the slot is taken. Callers
    // that chain setEvent with -> rely on the slot being free.
    EXPECT_EQ(card.addPropScaleEase(7, {.to = 2}), nullptr);
    EXPECT_EQ(card.addPropTranslateCurve(7, {.to = {9, 9}}), nullptr);
    EXPECT_EQ(card.getScreenRect(), Rect(205, 105, 100, 40));
    EXPECT_TRUE(log.contains("DrawingBase.addProp failed for having a prop in sequence 7"));
}

TEST_F(Props, AnEndEventMayRefillItsSlotOrDestroyTheDrawing) {
    const auto leave = [this] {
        card.destroy();
        // Adding a prop to a card that has just been destroyed must leave no prop or animator
        // behind and must not call back.
        card.addPropRotate(1, {}).setEvent(count);
    };
    const auto fade = [&] { card.addPropTransparency(1, {.duration = 50ms, .from = 1}).setEvent({card, leave}); };
    // The chain runs in one slot: the move ends at 50 ms, its event puts the fade there, and the
    // fade's event destroys the card.
    card.addPropTranslate(1, {.duration = 50ms}).setEvent({card, fade});
    advance(200ms);
    EXPECT_TRUE(root().getChildren().empty());
    EXPECT_EQ(calls + System::getPropNum() + System::getAnimNum(), 0);
}

TEST_F(Props, EachAxisMayHaveItsOwnCurve) {
    card.addPropTranslateWithEasing(
        1, {.duration = 200ms, .ease = Ease::QuadIn, .easeY = Ease::QuadOut, .start = {10, 10}, .change = {100, 100}});
    advance(100ms);
    // At half time QuadIn stands at 0.25 and QuadOut at 0.75: x is 200 + 10 + 25, y is 100 + 10 +
    // 75.
    EXPECT_THAT(card.getAbsolutePos(), IsAt(235, 185));
}

TEST_F(Props, PathsEndWhereTheyShouldHoweverShort) {
    // Zero, just under a frame of 60 a second, just over it, and many frames. A path that skips
    // its last point would show in the short ones.
    for (const Millis duration : {0ms, 16ms, 17ms, 300ms}) {
        card.stopAllActions();
        card.addPropTranslateCurve(1, {.duration = duration, .to = {1, 2}, .control = {50, 50}})->setEvent(count);
        card.addPropTranslateJump(2, {.duration = duration, .to = {10, 20}});
        card.addPropTranslateEllipse(3, {.duration = duration, .center = {100, 0}, .axes = {5, 300}, .endAngle = 90});
        card.addPropTranslateEase(4, {.duration = duration, .to = {1000, 0}, .ease = Ease::BounceOut});
        advance(400ms);
        // The ends add up: (1, 2), (10, 20), (100, 300) at 90 degrees of the ellipse, and (1000,
        // 0), all on top of (200, 100).
        EXPECT_THAT(card.getAbsolutePos(), IsAt(1311, 422)) << duration.count();
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(Props, ABorrowedAnimatorOutlivesThePropOrLeavesItsChannelEmpty) {
    // Holds a steady 30 and belongs to the runtime's owner, not to either prop; slot 1 uses it for
    // x and slot 2 for y.
    auto& anim = runtime.owner().own<AnimDouble>(kAnimNormal, 30, 30, 1s);
    card.addProp(1, std::make_unique<PropTranslate>(anim));
    card.addProp(2, std::make_unique<PropTranslate>(Channel(), anim));
    EXPECT_TRUE(card.removePropByID(*card.getProp(1)));
    EXPECT_THAT(card.getAbsolutePos(), IsAt(200, 130));
    anim.destroy();
    // With its animator gone the y channel counts as no offset, and the prop itself stays
    // harmlessly in its slot.
    step();
    EXPECT_THAT(card.getAbsolutePos(), IsAt(200, 100));
}

} // namespace
} // namespace core
