/*
 * Checks timed actions that a driver applies to drawings and advances by explicit amounts of time.
 * Simple actions move, turn, scale, fade, wait or call back, and composites join them side by
 * side, in order or repeatedly. The driver owns what it is given and drops an action once it is
 * done, stopped or without its drawing, which the tests see through its count. Most tests step the
 * driver by hand for exact values; the last one lets the frame clock do it.
 */
#include "legacy/games/mixed_ten/action.h"

#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

class Actions : public support::RuntimeTest {
protected:
    core::DrawingBase& drawing = runtime.owner().own<core::DrawingEmpty>();
    ActionDriver driver;

    /// Steps the driver in equal parts; parts of powers of two add up to the whole exactly.
    void run(double seconds, int parts = 4) {
        for (int part = 0; part < parts; ++part) {
            driver.update(seconds / parts);
        }
    }
};

// A move adds only its own change at each step. Writing start plus progress would set y back to 0
// and lose the 20 added from outside halfway.
TEST_F(Actions, AMoveKeepsWhatOthersMoveMeanwhile) {
    driver.apply(drawing, std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    run(0.5, 2);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 50);
    drawing.setPos(drawing.getPos() + base::Vec2{0, 20});
    run(0.5, 2);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 100);
    EXPECT_FLOAT_EQ(drawing.getPos().y, 20);
    EXPECT_EQ(driver.count(drawing), 0u) << "done, and removed";
}

TEST_F(Actions, MoveToKeepsAMissingCoordinate) {
    drawing.setPos(10, 30);
    // The missing y keeps its 30, and half of the way from 10 to 50 gives x = 30.
    driver.apply(drawing, std::make_unique<ActionMoveTo>(0.4, 50.0f, std::nullopt));
    run(0.2, 1);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 30);
    run(0.2, 1);
    EXPECT_EQ(drawing.getPos(), (base::Vec2{50, 30}));
}

TEST_F(Actions, RotationsAndFadesEndWhereTheyShould) {
    struct Turn {
        double from;
        double to;
        double half;
        double end;
    };
    // A turn takes the shorter way from the start's remainder of 360. From 350 to 10 it adds 20
    // and ends at 370, not 10. A start of −370 counts as −10, so halfway is 0. From 0 to 270 it
    // goes 90 backwards, through −45 to −90.
    for (const Turn& turn : {Turn{350, 10, 360, 370}, Turn{-370, 10, 0, 10}, Turn{0, 270, -45, -90}}) {
        setActionRotation(drawing, turn.from);
        driver.apply(drawing, std::make_unique<ActionRotateTo>(1.0, turn.to));
        run(0.5, 1);
        EXPECT_DOUBLE_EQ(getActionRotation(drawing), turn.half) << turn.from << " to " << turn.to;
        run(0.5, 1);
        EXPECT_DOUBLE_EQ(getActionRotation(drawing), turn.end) << turn.from << " to " << turn.to;
    }

    setActionRotation(drawing, 30);
    // A relative turn is taken as given: 30 + 400 = 430, with no shortening and no wrap at 360.
    driver.apply(drawing, std::make_unique<ActionRotateBy>(1.0, 400));
    run(1);
    EXPECT_DOUBLE_EQ(getActionRotation(drawing), 430);

    drawing.setTransparency(0.5f);
    // Halfway from 0.5 to 1.5 is already 1, and the end is held at 1. The limit applies to the
    // written value and not to the target, which would give 0.75 at half time.
    driver.apply(drawing, std::make_unique<ActionFadeTo>(1.0, 1.5));
    run(0.5, 1);
    EXPECT_FLOAT_EQ(drawing.getTransparency(), 1) << "clamped on the way";
    run(0.5, 1);
    EXPECT_FLOAT_EQ(drawing.getTransparency(), 1);
}

TEST_F(Actions, ScalesStartFromTheDrawingsScale) {
    drawing.setScale({2, 2});
    // The factors multiply the current scale of 2, so the ends are 3 and 1 and the halfway values
    // 2.5 and 1.5.
    driver.apply(drawing, std::make_unique<ActionScaleBy>(1.0, 1.5, 0.5));
    run(0.5, 1);
    EXPECT_DOUBLE_EQ(drawing.getScale().x, 2.5);
    EXPECT_DOUBLE_EQ(drawing.getScale().y, 1.5);
    run(0.5, 1);
    EXPECT_DOUBLE_EQ(drawing.getScale().x, 3);
    EXPECT_DOUBLE_EQ(drawing.getScale().y, 1);

    driver.apply(drawing, std::make_unique<ActionScaleTo>(1.0, 1, 1));
    run(1);
    EXPECT_DOUBLE_EQ(drawing.getScale().x, 1);
}

TEST_F(Actions, ASpawnStretchesTheShorterOne) {
    // Both moves run over the longer 2 s. After 1 s the shorter one is at 50, where it would have
    // reached 100 at its own pace.
    driver.apply(drawing, std::make_unique<ActionSpawn>(std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f),
                                                        std::make_unique<ActionMoveBy>(2.0, 0.0f, 40.0f)));
    run(1, 2);
    EXPECT_EQ(drawing.getPos(), (base::Vec2{50, 20}));
    run(1, 2);
    EXPECT_EQ(drawing.getPos(), (base::Vec2{100, 40}));
    EXPECT_EQ(driver.count(drawing), 0u);
}

TEST_F(Actions, ASequenceEndsTheFirstBeforeTheSecondAndCallsOnce) {
    int calls = 0;
    // The callback receives the drawing the action was applied to, which the sequence has to pass
    // on to its parts.
    auto call = std::make_unique<ActionCallFuncN>(
        core::Callback<void(core::DrawingBase&)>{runtime.owner(), [&](core::DrawingBase& target) {
                                                     EXPECT_EQ(&target, &drawing);
                                                     ++calls;
                                                 }});
    // Actions are held by unique pointers, which cannot be moved out of an initializer list, so
    // the steps are pushed one at a time.
    std::vector<ActionPtr> steps;
    steps.push_back(std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    steps.push_back(std::move(call));
    steps.push_back(std::make_unique<ActionMoveBy>(1.0, 0.0f, 50.0f));
    driver.apply(drawing, ActionSequence::createWithArray(std::move(steps)));

    // This single update crosses the end of the first move at 1 s. The move must be brought to 100
    // and the call made before the second move gets the remaining 0.5 s, which is half of its 50.
    run(1.5, 1);
    EXPECT_EQ(drawing.getPos(), (base::Vec2{100, 25})) << "a first update past the split ends the first move";
    EXPECT_EQ(calls, 1);
    run(0.5, 2);
    EXPECT_EQ(drawing.getPos(), (base::Vec2{100, 50}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(driver.count(drawing), 0u);

    // An empty list gives null, which callers have to check before applying the result.
    EXPECT_FALSE(ActionSequence::createWithArray({}));
    std::vector<ActionPtr> one;
    one.push_back(std::make_unique<ActionDelayTime>(1.0));
    // The address is taken before the list is moved away. A single action comes back as it is,
    // without a sequence around it.
    const Action* alone = one.front().get();
    EXPECT_EQ(ActionSequence::createWithArray(std::move(one)).get(), alone);
}

TEST_F(Actions, ACallAloneRunsOnceAtTheFirstUpdate) {
    int calls = 0;
    driver.apply(drawing, std::make_unique<ActionCallFuncN>(core::Callback<void(core::DrawingBase&)>{
                              runtime.owner(), [&](core::DrawingBase&) { ++calls; }}));
    // The call has no length, so the first update finishes and removes it, and the second finds
    // nothing to run.
    driver.update(0.016);
    driver.update(0.016);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(driver.count(drawing), 0u);
}

TEST_F(Actions, CompositesOfNoLengthRunTheirInnerActionsAtOnce) {
    std::vector<std::string> calls;
    // The name is captured by copy because the parameter ends with this function, while the list
    // outlives the actions' calls.
    const auto calling = [&](const std::string& name) {
        return std::make_unique<ActionCallFuncN>(core::Callback<void(core::DrawingBase&)>{
            runtime.owner(), [&calls, name](core::DrawingBase&) { calls.push_back(name); }});
    };
    // Both composites have a total length of 0, so progress cannot come from dividing by it. One
    // update still has to run every inner action, in the order they were applied.
    driver.apply(drawing, std::make_unique<ActionSequence>(calling("first"), calling("second")));
    driver.apply(drawing, std::make_unique<ActionRepeat>(calling("again"), 3));
    EXPECT_EQ(driver.count(drawing), 2u);

    driver.update(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "again", "again", "again"}));
    EXPECT_EQ(driver.count(drawing), 0u) << "both are done";

    driver.apply(drawing, std::make_unique<ActionRepeat>(std::make_unique<ActionMoveBy>(0.0, 10.0f, 0.0f), 4));
    // Even with no time passing, four rounds of 10 each reach their end: 4 · 10 = 40.
    driver.update(0);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 40) << "every repetition reaches its end, even in a step of no time";
}

TEST_F(Actions, ARepeatCountsItsRoundsAndEndsAtTheInnerEnd) {
    auto& repeat =
        driver.apply(drawing, std::make_unique<ActionRepeat>(std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f), 3));
    // Three rounds of 1 s make 3 s, so 0.5 s is a sixth of the whole and half of the first round.
    run(0.5, 1);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 50);
    // The total is now 1.5 of 3 s. Subtracting the boundary at a third from one half leaves a
    // sixth, hence about 116.67.
    run(1.0, 1);
    // Past a boundary the inner progress is counted in the repeat's own units: a sixth of the second round here.
    EXPECT_NEAR(drawing.getPos().x, 100 + 100.0 / 6, 1e-3);
    EXPECT_FALSE(repeat.isDone());
    // The last update lands on the end of the third round, so the position is exact again whatever
    // the steps between gave.
    run(1.5, 3);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 300);
    EXPECT_EQ(driver.count(drawing), 0u);
}

TEST_F(Actions, ARepeatForeverCarriesTheOvershoot) {
    driver.apply(drawing, std::make_unique<ActionRepeatForever>(std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f)));
    // The 0.25 s left after the first round goes into the next one at once. Dropping it would
    // leave x at 100 and make the loop drift with the size of the updates.
    driver.update(1.25);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 125) << "one round ended, and a quarter of the next";
    driver.update(10);
    EXPECT_EQ(driver.count(drawing), 1u) << "never done";
}

TEST_F(Actions, EndWithTheirDrawingOrWhenStopped) {
    auto& other = runtime.owner().own<core::DrawingEmpty>();
    driver.apply(other, std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    const Action& kept = driver.apply(drawing, std::make_unique<ActionDelayTime>(5.0));
    auto& dropped = driver.apply(drawing, std::make_unique<ActionDelayTime>(5.0));
    // The driver owns the action, so the reference to it must not be used after this call.
    driver.stopAction(drawing, dropped);
    EXPECT_EQ(driver.count(drawing), 1u);
    EXPECT_EQ(kept.getName(), "ActionDelayTime");

    other.destroy();
    // The action of the destroyed drawing is dropped by the update, not moved any further.
    driver.update(0.5);
    EXPECT_EQ(driver.count(other), 0u);

    driver.stopAllActions(drawing);
    EXPECT_EQ(driver.count(drawing), 0u);
}

TEST_F(Actions, ACallThatStopsTheOthersIsSafe) {
    // The driver's list is emptied from inside its own update, so the update has to cope with
    // actions vanishing while it goes through them. The move comes second in the list; had it
    // still run, x would be 50.
    driver.apply(drawing, std::make_unique<ActionCallFuncN>(core::Callback<void(core::DrawingBase&)>{
                              runtime.owner(), [&](core::DrawingBase& target) { driver.stopAllActions(target); }}));
    driver.apply(drawing, std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    driver.update(0.5);
    EXPECT_FLOAT_EQ(drawing.getPos().x, 0) << "the move was stopped before its turn";
    EXPECT_EQ(driver.count(drawing), 0u);
}

TEST_F(Actions, TheFrameStepsThemByTheTimeThatPassed) {
    // This object has its own driver and feeds it the time of each frame, so no update is called
    // by hand here.
    auto& actions = runtime.owner().own<FrameActions>();
    actions.apply(drawing, std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    advance(base::Millis{500});
    // Whole frames: up to one more frame than asked may have passed.
    EXPECT_NEAR(drawing.getPos().x, 50, 100.0 * 0.017);
    // 1100 ms in all is past the 1 s length, so the end is exact and needs no tolerance.
    advance(base::Millis{600});
    EXPECT_FLOAT_EQ(drawing.getPos().x, 100);
    EXPECT_EQ(actions.driver().count(drawing), 0u) << "done, and removed";

    actions.apply(drawing, std::make_unique<ActionMoveBy>(1.0, 100.0f, 0.0f));
    // The second move would have reached 200 in the time that follows; staying at 100 shows that
    // none of it ran.
    actions.destroy();
    advance(base::Millis{1100});
    EXPECT_FLOAT_EQ(drawing.getPos().x, 100) << "the driver's end ends its actions";
}

} // namespace
} // namespace legacy
