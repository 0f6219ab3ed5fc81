/*
 * Turns the ticks of a repeating animation into eased progress, then passes each tick to the
 * owner's handler.
 */
#include "legacy/engine/motion/ease_motion.h"

namespace legacy {

EaseMotion::EaseMotion(int kind, core::Millis step, core::Millis total, core::Millis delay, std::vector<double> params)
    : m_duration(step),
      m_durTime(total),
      m_type(kind),
      m_transmission(createInterpolator(kind, params)),
      m_anim(own<core::AnimInt>(core::kAnimRepeat, 0, 1, step, delay)) {}

EaseMotion& EaseMotion::setEvent(core::Callback<void(int)> handler) {
    m_handler = std::move(handler);
    m_anim.setEvent({*this, [this](int periodCount) { onTick(periodCount); }});
    return *this;
}

void EaseMotion::setDebugName(std::string name) {
    m_anim.setDebugName(std::move(name));
}

void EaseMotion::onTick(int periodCount) {
    // The clock advances first, so with a step of 50 and a total of 1000 the first tick reads
    // 0.05, not 0. A zero total skips the division and leaves the progress empty.
    m_timer += m_duration;
    if (m_transmission && m_durTime.count() != 0) {
        m_process = m_transmission->getInterpolation(static_cast<double>(m_timer.count()) /
                                                     static_cast<double>(m_durTime.count()));
    }
    m_handler(periodCount);
}

} // namespace legacy
