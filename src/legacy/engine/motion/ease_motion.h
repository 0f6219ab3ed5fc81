#pragma once

#include "core/anim.h"
#include "core/callback.h"
#include "legacy/engine/motion/interpolators.h"

#include <memory>
#include <optional>
#include <vector>

namespace legacy {

/// A repeating tick that advances a clock by a fixed step and publishes the interpolated progress, for an owner that
/// moves something along its own path. The clock counts ticks, not elapsed time, and runs on past the total: the
/// owner ends the motion by destroying it.
class EaseMotion : public core::Object {
public:
    /// `step` is the tick's period and the clock's advance per tick; the clock is normalised by `total`.
    EaseMotion(int kind, core::Millis step, core::Millis total, core::Millis delay = {},
               std::vector<double> params = {});

    /// Called at every tick, once the progress is updated, with the number of ticks before this one. No tick comes
    /// before a handler is set.
    EaseMotion& setEvent(core::Callback<void(int)> handler);
    void setDebugName(std::string name);

    /// None until the first tick, and for a kind with no interpolator.
    std::optional<double> process() const { return m_process; }
    core::Millis timer() const { return m_timer; }
    int kind() const { return m_type; }

private:
    void onTick(int periodCount);

    core::Millis m_timer{};
    core::Millis m_duration;
    core::Millis m_durTime;
    int m_type;
    std::unique_ptr<Interpolator> m_transmission;
    std::optional<double> m_process;
    core::AnimInt& m_anim;
    core::Callback<void(int)> m_handler;
};

} // namespace legacy
