#pragma once

#include "base/time.h"

#include <cstdint>

namespace base {
class Clock;
}

namespace engine {

/// Cuts the clock's time into frames. It moves a simulated clock, and keeps pace with a real one.
class FrameTimer {
public:
    FrameTimer(base::Clock& clock, int framesPerSecond);

    void setRate(int framesPerSecond);
    void startFrame();
    void sleepUntilNextFrame();

    base::Millis now() const { return m_now; }
    std::uint64_t frameNumber() const { return m_frame; }
    int measuredRate() const { return m_measuredRate; }

private:
    void countFrame();

    base::Clock& m_clock;
    int m_rate;
    int m_remainder = 0; ///< of the division of a second into whole milliseconds, so that simulated time never drifts
    base::Millis m_now;
    std::uint64_t m_frame = 0;
    std::chrono::steady_clock::time_point m_due;

    base::Millis m_secondStart;
    std::uint64_t m_frameAtSecondStart = 0;
    int m_measuredRate = 0;
};

} // namespace engine
