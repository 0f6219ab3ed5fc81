#pragma once

#include "base/clock.h"
#include "sandbox/kit/lease.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace sandbox {

using base::Millis;

/// Calls on the clock that the server was given. Those due at the same moment run in the order in which they were set.
class Timers {
public:
    using Action = std::function<void()>;

    explicit Timers(const base::Clock& clock) : m_clock(clock) {}

    /// Calls once, unless the lease goes first: `m_turnClock = timers.after(20s, [this] { playForHim(); });`
    Lease after(Millis delay, Action action);

    /// For a call that nobody cancels. Whatever it touches must live as long as the server.
    void later(Millis delay, Action action);

    /// The whole seconds, rounded up, until that moment of the clock's ticks; 0 when it has passed.
    int secondsUntil(Millis moment) const;

    /// Makes the calls that are due, and tells whether there was any.
    bool poll();

    /// When the earliest call is due, on the clock's ticks; a cancelled one may still be counted.
    std::optional<Millis> nextDue() const {
        return m_entries.empty() ? std::nullopt : std::optional(m_entries.begin()->first);
    }

private:
    struct Entry {
        std::weak_ptr<Action> action;
        std::shared_ptr<Action> kept;
    };

    const base::Clock& m_clock;
    std::multimap<Millis, Entry> m_entries;
};

} // namespace sandbox
