#include "ui/scroller.h"

#include "ui/ui_config.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

/// A release flings only when the drag step before it was longer than this.
constexpr double kFlingStep = 8;
constexpr core::Millis kShortestFlingDrag = 1ms;
/// Short enough to end in every frame.
constexpr core::Millis kTick = 1ms;

} // namespace

double Scroller::Range::clip(double offset) const {
    return std::clamp(offset, min, max);
}

Scroller::Scroller(Direction direction, double frameLength, double viewLength, double unitLength)
    : m_direction(direction),
      m_frameLength(frameLength),
      m_viewLength(viewLength),
      m_unitLength(unitLength),
      m_tuning(defaults().scroller) {}

void Scroller::setReboundMargin(double forwardMargin, double backwardMargin) {
    m_reboundForwardMargin = forwardMargin;
    m_reboundBackwardMargin = backwardMargin;
}

Scroller::Range Scroller::getRegularOffsetRange() const {
    return {std::min(m_frameLength - m_viewLength, 0.0), 0};
}

Scroller::Range Scroller::getMarginOffsetRange() const {
    return {getRegularOffsetRange().min - m_reboundForwardMargin, m_reboundBackwardMargin};
}

Scroller::Range Scroller::getFlippingOffsetRange() const {
    const double extra = m_frameLength * m_tuning.flippingOverFactor;
    return {getRegularOffsetRange().min - extra, extra};
}

Scroller::Range Scroller::reachableRange() const {
    return isReboundEnable() ? getFlippingOffsetRange() : getRegularOffsetRange();
}

void Scroller::setOffset(double offset) {
    const double diff = offset - std::exchange(m_offset, offset);
    report(kScrollerStatusStart, diff);
    report(kScrollerStatusStop, 0);
}

void Scroller::stop() {
    m_fling.timer.reset();
    m_rebound.timer.reset();
}

void Scroller::stopMarginRebounding() {
    // A drag and a fling settle when they end. A rebound beside them would pull the content back to where it is now.
    if (m_drag || isFlipping())
        return;

    const double rest = restingOffset(m_offset, Margins::Ignore);
    if (isReboundEnable() && rest != m_offset)
        addRebound(rest);
}

void Scroller::onEventTouch(const TouchEvent& touch) {
    const double position = along(m_direction, touch.point);
    if (touch.action == kFingerDown)
        beginDrag(position, touch.time);
    else if (m_drag)
        continueDrag(position, touch);
}

void Scroller::beginDrag(double position, core::Millis time) {
    stop();
    m_drag = Drag{.startTime = time, .startPos = position, .lastPos = position};
    m_isMarginRebounding = false;
}

void Scroller::continueDrag(double position, const TouchEvent& touch) {
    // A mouse reports many tiny moves in a frame, where a finger reports one: the last step is measured by frames.
    if (std::exchange(m_drag->frameTime, touch.time) != touch.time)
        m_drag->lastFrameDiff = std::exchange(m_drag->frameDiff, 0);

    const Drag before = *m_drag;
    const double offset = reachableRange().clip(m_offset + position - before.lastPos);
    const double diff = offset - std::exchange(m_offset, offset);
    m_drag->lastPos = position;
    m_drag->frameDiff += diff;
    report(m_status == kScrollerStatusStop ? kScrollerStatusStart : kScrollerStatusMoving, diff, touch.action);

    if (touch.ends()) {
        m_drag.reset();
        const double lastDiff = before.lastFrameDiff + before.frameDiff;
        release({position - before.startPos, touch.time - before.startTime, lastDiff, diff}, touch.action);
    }
}

bool Scroller::mayFling(const Release& release) const {
    return isFlippingEnable() && getFlippingOffsetRange().contains(m_offset) && release.duration > kShortestFlingDrag &&
           std::abs(release.lastDiff) > kFlingStep && release.lastDiff * release.diff >= 0 &&
           release.distance * release.diff >= 0;
}

void Scroller::release(const Release& release, FingerAction action) {
    const double rest = restingOffset(release.distance);
    const bool triesFling = mayFling(release);
    const double target = triesFling ? flingTarget(release) : m_offset;

    if (std::abs(target - m_offset) > 1 && std::abs(rest - m_offset) < 1)
        addFlipping(target);
    else if (rest != m_offset && isReboundEnable())
        addRebound(rest);
    else
        report(kScrollerStatusStop, rest - m_offset, triesFling ? std::nullopt : std::optional(action));
}

double Scroller::flingTarget(const Release& release) const {
    const double seconds = std::chrono::duration<double>(release.duration).count();
    const double firstStep = release.distance / seconds * m_tuning.flippingSpeedFactor;
    const double glide = firstStep * m_tuning.flippingFrames / 2;

    double target = reachableRange().clip(m_offset + glide);
    if (getFlippingOffsetRange().contains(m_offset + glide))
        target = clipOffsetToUnitEdge(target, target - m_offset);
    return (target - m_offset) * glide > 0 ? target : m_offset;
}

double Scroller::restingOffset(double motion, Margins margins) {
    const Range regular = getRegularOffsetRange();
    if (!isReboundEnable() || regular.contains(m_offset))
        return clipOffsetToUnitEdge(m_offset, motion);

    const Range margin = getMarginOffsetRange();
    m_isMarginRebounding = margins == Margins::Heed && !margin.contains(m_offset);
    return (m_isMarginRebounding ? margin : regular).clip(m_offset);
}

double Scroller::clipOffsetToUnitEdge(double offset, double motion) const {
    // A view that always scrolls has a scroller before it has a size.
    if (m_unitLength <= 0)
        return offset;

    const double passed = std::fmod(std::abs(offset), m_unitLength);
    const double share = motion < 0 ? m_tuning.unitTurningFactor : 1 - m_tuning.unitTurningFactor;
    const double units = std::round((std::abs(offset) - passed) / m_unitLength) + (passed >= share * m_unitLength);
    return std::copysign(units * m_unitLength, offset);
}

void Scroller::start(Glide& glide, double target, double frames, void (Scroller::*tick)()) {
    const double length = target - m_offset;
    glide.target = target;
    glide.step = frames >= 1 ? 2 * length / frames : -length;
    glide.acceleration = frames >= 1 ? -glide.step / frames : 0;
    glide.ticksLeft = frames;
    glide.timer = every(kTick, [this, tick] { (this->*tick)(); });
}

bool Scroller::advance(Glide& glide) {
    const double step = std::exchange(glide.step, glide.step + glide.acceleration);
    m_offset += step;
    return --glide.ticksLeft > 0 && glide.step * step > 0;
}

void Scroller::finish(Glide& glide) {
    m_offset = glide.target;
    glide.timer.reset();
}

void Scroller::addFlipping(double target) {
    start(m_fling, target, m_tuning.flippingFrames, &Scroller::onFlippingTimer);
}

void Scroller::addRebound(double target) {
    start(m_rebound, target, m_tuning.reboundFrames, &Scroller::onReboundTimer);
}

void Scroller::onFlippingTimer() {
    const double last = m_offset;
    if (advance(m_fling))
        return report(kScrollerStatusMoving, m_offset - last);

    finish(m_fling);
    const double rest = restingOffset(m_offset - last);
    if (rest != m_offset)
        addRebound(rest);
    report(rest != m_offset ? kScrollerStatusMoving : kScrollerStatusStop, m_offset - last);
}

void Scroller::onReboundTimer() {
    const double last = m_offset;
    if (advance(m_rebound) && (m_offset - m_rebound.target) * (last - m_rebound.target) > 0)
        return report(kScrollerStatusMoving, m_offset - last);

    finish(m_rebound);
    report(kScrollerStatusStop, m_offset - last);
}

void Scroller::report(ScrollerStatus status, double diff, std::optional<FingerAction> action) {
    m_status = status;
    m_scrollCallback({status, diff, m_offset, m_isMarginRebounding, action});
}

} // namespace ui
