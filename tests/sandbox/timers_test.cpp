/*
 * Moves a simulated clock by hand and notes each timer that runs as a letter in one string, so the
 * order is compared as text.
 */
#include "sandbox/kit/timers.h"

#include <gtest/gtest.h>

namespace {

TEST(SandboxTimers, RunInOrderUnlessCancelledAndMayReplaceThemselves) {
    base::Clock clock = base::Clock::simulated();
    sandbox::Timers timers(clock);
    std::string calls;
    sandbox::Lease turn;
    sandbox::Lease cancelled;

    timers.later(20ms, [&] { calls += 'c'; });
    turn = timers.after(10ms, [&] {
        cancelled.reset();
        // Replaces the lease whose own callback is still running; the 0 ms timer waits for the
        // next poll, so the first gives abc.
        turn = timers.after(0ms, [&] { calls += 'd'; });
        calls += 'a';
    });
    cancelled = timers.after(10ms, [&] { calls += 'x'; });
    timers.later(10ms, [&] { calls += 'b'; });

    clock.advance(9ms);
    EXPECT_FALSE(timers.poll());
    clock.advance(11ms);
    EXPECT_TRUE(timers.poll());
    EXPECT_EQ(calls, "abc");
    timers.poll();
    EXPECT_EQ(calls, "abcd");
}

} // namespace
