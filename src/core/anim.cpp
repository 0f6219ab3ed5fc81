#include "core/anim.h"

#include "core/anim_scheduler.h"
#include "core/runtime.h"

#include <algorithm>
#include <cmath>

namespace core {

AnimBase::AnimBase(AnimKind kind, double start, double end, Millis duration, Millis delay)
    : m_kind(kind),
      m_start(start),
      m_end(end),
      m_duration(std::max(duration, Millis(0))),
      m_beginsAt(runtime().now() + std::max(delay, Millis(0))),
      m_animID(runtime().animators().nextId()) {
    schedule();
}

AnimBase::~AnimBase() {
    unschedule();
}

void AnimBase::dtor() {
    unschedule();
    m_live.end();
    Object::dtor();
}

AnimBase& AnimBase::setEvent(Callback<void()> handler) {
    m_onEnd = std::move(handler);
    m_onCountedEnd = {};
    return *this;
}

AnimBase& AnimBase::setEvent(Callback<void(int)> handler) {
    m_onEnd = {};
    m_onCountedEnd = std::move(handler);
    return *this;
}

void AnimBase::onEvent(int periodCount) {
    if (m_onEnd)
        m_onEnd();
    else
        m_onCountedEnd(periodCount);
}

std::optional<double> AnimBase::value() const {
    return alive() ? valueAt(std::lerp(m_start, m_end, progress())) : std::nullopt;
}

double AnimBase::progress() const {
    if (finished())
        return 1;
    const Millis elapsed = (m_pausedAt ? *m_pausedAt : runtime().now()) - m_beginsAt;
    if (elapsed < 0ms)
        return 0;
    if (m_duration == 0ms || (m_kind == kAnimNormal && elapsed >= m_duration))
        return 1;
    const double share = std::chrono::duration<double>(elapsed % m_duration) / m_duration;
    const bool goingBack = m_kind == kAnimLoop && elapsed / m_duration % 2 == 1;
    return goingBack ? 1 - share : share;
}

void AnimBase::pause() {
    if (!m_queuePlace)
        return;
    m_pausedAt = runtime().now();
    unschedule();
}

void AnimBase::resume() {
    if (!m_pausedAt || !alive())
        return;
    m_beginsAt += runtime().now() - *std::exchange(m_pausedAt, std::nullopt);
    schedule();
}

void AnimBase::schedule() {
    // Counted from the beginning, so that it does not drift; and never in this frame, so that a frame has an end.
    const Millis periodEnd = m_beginsAt + (m_periodsEnded + 1) * m_duration;
    Runtime& run = runtime();
    run.animators().add(*this, std::max(periodEnd, run.now() + 1ms));
}

void AnimBase::unschedule() {
    if (m_queuePlace)
        runtime().animators().remove(*this);
}

void AnimBase::endPeriod() {
    const auto periodCount = static_cast<int>(m_periodsEnded++);
    if (!finished())
        schedule();
    onEvent(periodCount);
}

std::optional<double> AnimInt::valueAt(double position) const {
    return std::round(position);
}

AnimIndex::AnimIndex(AnimKind kind, int startIndex, int endIndex, Millis duration, ResDoubleArray array, Millis delay)
    : AnimBase(kind, startIndex, endIndex, duration, delay), m_array(std::move(array)) {}

AnimIndex::AnimIndex(AnimKind kind, Millis duration, ResDoubleArray array, Millis delay)
    : AnimBase(kind, 0, array.getLength() - 1, duration, delay), m_array(std::move(array)) {}

void AnimIndex::dtor() {
    m_array.reset();
    AnimBase::dtor();
}

std::optional<double> AnimIndex::valueAt(double position) const {
    if (m_array->getData().empty())
        return std::nullopt;
    const long index = std::clamp<long>(std::lround(position), 0, m_array->getLength() - 1);
    return m_array->getData()[static_cast<std::size_t>(index)];
}

} // namespace core
