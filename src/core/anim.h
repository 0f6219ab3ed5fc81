#pragma once

#include "core/callback.h"
#include "core/constants.h"
#include "core/live_count.h"
#include "core/res_array.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

/// Moves one number over time and reports the end of each period. It runs from the moment it is made until it is
/// destroyed. For a plain timer use Object::after() and Object::every().
///
/// A delay below 0 counts as 0. A duration of 0 or less reports on the next frame. A repeating animator reports at
/// most once a frame, and does not drift.
class AnimBase : public Object {
public:
    ~AnimBase() override;

    /// Replaces the handler. `anim.setEvent({*this, [this] { land(); }});`
    AnimBase& setEvent(Callback<void()> handler);

    /// The handler is told how many periods had ended before this one: 0 at the first event.
    AnimBase& setEvent(Callback<void(int periodCount)> handler);

    /// The start value during the delay, and the end value after a single run. A dead animator has none.
    std::optional<double> value() const;
    double getCurValue(double fallback = 0) const { return value().value_or(fallback); }

    /// Holds the value and the events until resume().
    void pause();
    void resume();

    AnimKind getKind() const { return m_kind; }
    std::int64_t getID() const { return m_animID; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getDebugName() const { return m_debugName; }
    void setDebugName(std::string name) { m_debugName = std::move(name); }

protected:
    AnimBase(AnimKind kind, double start, double end, Millis duration, Millis delay);

    void dtor() override;

    /// Calls the handler.
    virtual void onEvent(int periodCount);

    /// The animator's value where the straight line from start to end has reached `position`.
    virtual std::optional<double> valueAt(double position) const = 0;

private:
    friend class AnimScheduler;

    bool finished() const { return m_kind == kAnimNormal && m_periodsEnded > 0; }
    double progress() const;
    void schedule();
    void unschedule();
    void endPeriod();

    LiveCount<AnimBase> m_live;
    AnimKind m_kind;
    double m_start;
    double m_end;
    Millis m_duration;
    Millis m_beginsAt;
    std::optional<Millis> m_pausedAt;
    std::int64_t m_periodsEnded = 0;
    std::int64_t m_animID;
    std::optional<std::size_t> m_queuePlace;
    Callback<void()> m_onEnd;
    Callback<void(int)> m_onCountedEnd;
    int m_tag = 0;
    std::string m_debugName;
};

/// A real number, running in a straight line.
class AnimDouble : public AnimBase {
public:
    AnimDouble(AnimKind kind, double start, double end, Millis duration, Millis delay = {})
        : AnimBase(kind, start, end, duration, delay) {}

private:
    std::optional<double> valueAt(double position) const override { return position; }
};

/// The whole number nearest to the straight line.
class AnimInt : public AnimBase {
public:
    AnimInt(AnimKind kind, int start, int end, Millis duration, Millis delay = {})
        : AnimBase(kind, start, end, duration, delay) {}

private:
    std::optional<double> valueAt(double position) const override;
};

/// Runs an index through an array, and has the element there as its value. An empty array gives no value.
class AnimIndex : public AnimBase {
public:
    AnimIndex(AnimKind kind, int startIndex, int endIndex, Millis duration, ResDoubleArray array, Millis delay = {});

    /// Through the whole array.
    AnimIndex(AnimKind kind, Millis duration, ResDoubleArray array, Millis delay = {});

private:
    void dtor() override;
    std::optional<double> valueAt(double position) const override;

    std::optional<ResDoubleArray> m_array;
};

} // namespace core
