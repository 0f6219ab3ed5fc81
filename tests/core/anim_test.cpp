/*
 * Drives animators and timers by a clock that moves when a test calls advance or step, so values
 * and events can be worked out by hand. Animators and timers are made through an owner Object, and
 * the shared count handler adds up events in calls.
 */
#include "core/anim.h"

#include "core/system.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace core {
namespace {

using testing::ElementsAre;

class Animators : public support::RuntimeTest {
protected:
    Object& owner = runtime.owner();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Animators, EachKindRunsItsOwnWayAfterTheDelay) {
    auto& once = owner.own<AnimDouble>(kAnimNormal, 10, 50, 400ms, 100ms);
    auto& repeating = owner.own<AnimDouble>(kAnimRepeat, 10, 50, 400ms, 100ms);
    auto& looping = owner.own<AnimDouble>(kAnimLoop, 10, 50, 400ms, 100ms);
    const auto values = [&] { return std::vector{once.getCurValue(), repeating.getCurValue(), looping.getCurValue()}; };

    advance(50ms);
    EXPECT_THAT(values(), ElementsAre(10, 10, 10));
    advance(150ms);
    EXPECT_THAT(values(), ElementsAre(20, 20, 20));
    // 500ms of running time so far: once has ended at 50, repeating is 100ms into its second
    // period at 20, and looping is 100ms on its way back, 50 - 10 = 40.
    advance(400ms);
    EXPECT_THAT(values(), ElementsAre(50, 20, 40));

    once.destroy();
    EXPECT_EQ(once.getCurValue(-1), -1);
}

TEST_F(Animators, NoDurationReportsOnTheNextFrameAndNeverInsideThisOne) {
    std::function<void()> chain = [&] {
        ++calls;
        // Each event starts the next animator, so one that reported within the same frame would
        // keep that frame from ending.
        owner.own<AnimInt>(kAnimNormal, 0, 1, -1ms, -1ms).setEvent({owner, chain});
    };
    owner.later(0ms, chain);
    EXPECT_EQ(calls, 0);
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Animators, RepeatsComeAtMostOnceAFrameAndDoNotDrift) {
    std::vector<int> ticks;
    auto& tick = owner.own<AnimInt>(kAnimRepeat, 0, 1, 1ms);
    tick.setEvent({owner, count});
    // The second handler replaces the first, so calls stays 0 until the timer below counts 70s /
    // 70ms = 1000 times.
    tick.setEvent({owner, [&](int periodCount) { ticks.push_back(periodCount); }});
    step(3);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2));
    tick.destroy();

    const Timer timer = owner.every(70ms, count);
    advance(70s);
    EXPECT_EQ(calls, 1000);
}

TEST_F(Animators, TimersFireInOrderWhateverIsCancelledBetweenThem) {
    std::vector<Timer> timers;
    std::vector<int> fired;
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        // 37 and 200 share no factor, so the waits are 1 to 200, once each, in a scattered order.
        const int wait = 1 + i * 37 % 200;
        timers.push_back(owner.after(Millis(wait), [&fired, wait] { fired.push_back(wait); }));
        if (i % 3 != 0)
            expected.push_back(wait);
    }
    for (std::size_t i = 0; i < timers.size(); i += 3)
        timers[i].reset();
    advance(250ms);

    std::ranges::sort(expected);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(System::getAnimNum(), 0);
}

TEST_F(Animators, AHandlerMayDestroyItsAnimatorItsOwnerAndTheNextOneDue) {
    auto& doomed = owner.own<Object>();
    auto& anim = doomed.own<AnimInt>(kAnimRepeat, 0, 1, 10ms);
    // The word is read after its owner is destroyed, so the closure must stay alive until it
    // returns. The call due at the same 10ms is lost with the owner, which leaves 40 and not 41.
    anim.setEvent({doomed, [&, word = std::string(40, 'x')] {
                       doomed.destroy();
                       calls += static_cast<int>(word.size());
                   }});
    doomed.later(10ms, count);
    step(5);
    EXPECT_EQ(calls, 40);
}

TEST_F(Animators, AFaultInOneHandlerLosesNoOtherEvent) {
    owner.later(5ms, [] { throw std::runtime_error("fault"); });
    owner.later(5ms, count);
    // The fault leaves through step; the other event, due at the same time, has still arrived by
    // the end of the next one.
    EXPECT_THROW(step(), std::runtime_error);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Animators, PauseHoldsTheValueAndTheEvent) {
    auto& anim = owner.own<AnimDouble>(kAnimNormal, 0, 200, 200ms).setEvent({owner, count});
    advance(100ms);
    anim.pause();
    // The paused second does not count: the value runs one unit a millisecond and goes on from
    // 100.
    advance(1s);
    EXPECT_EQ(anim.getCurValue(), 100);
    anim.resume();
    advance(50ms);
    EXPECT_EQ(anim.getCurValue(), 150);
    EXPECT_EQ(calls, 0);
    advance(50ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animators, AnIndexReadsItsArrayAndNeverAnEmptyOne) {
    auto& full = owner.own<AnimIndex>(kAnimNormal, 200ms, ResDoubleArray({5, 9, 2}));
    // An empty array gives the range 0 to -1. Reading it yields the caller's fallback, yet the
    // event still comes.
    auto& empty = owner.own<AnimIndex>(kAnimNormal, 0, -1, 16ms, ResDoubleArray());
    empty.setEvent({owner, count});
    advance(100ms);
    EXPECT_EQ(full.getCurValue(), 9);
    EXPECT_EQ(empty.getCurValue(-1), -1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace core
