#include "engine/frame_timer.h"

#include "base/clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr int kMillisPerSecond = 1000;

} // namespace

FrameTimer::FrameTimer(base::Clock& clock, int framesPerSecond)
    : m_clock(clock), m_rate(framesPerSecond), m_now(clock.ticks()), m_secondStart(m_now) {}

void FrameTimer::setRate(int framesPerSecond) {
    m_rate = std::clamp(framesPerSecond, 1, kMillisPerSecond);
    m_remainder = 0;
}

void FrameTimer::startFrame() {
    if (m_clock.isSimulated()) {
        m_remainder += kMillisPerSecond;
        m_clock.advance(base::Millis(m_remainder / m_rate));
        m_remainder %= m_rate;
    }
    m_now = m_clock.ticks();
    countFrame();
}

void FrameTimer::countFrame() {
    ++m_frame;
    if (m_now - m_secondStart < 1s)
        return;
    m_measuredRate = static_cast<int>(m_frame - std::exchange(m_frameAtSecondStart, m_frame));
    m_secondStart = m_now;
}

void FrameTimer::sleepUntilNextFrame() {
    // After a slow frame the pace starts afresh: time is the clock's, so there is nothing to catch up on.
    m_due = std::max(m_due + std::chrono::nanoseconds(1s) / m_rate, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_due);
}

} // namespace engine
