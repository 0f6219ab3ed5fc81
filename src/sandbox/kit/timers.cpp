/*
 * Keeps calls in a map sorted by due time and runs them when polled. The map holds a leased action
 * only weakly, so dropping the lease cancels the call and leaves an empty entry, which poll
 * discards once it is due.
 */
#include "sandbox/kit/timers.h"

#include <iterator>

namespace sandbox {

Lease Timers::after(Millis delay, Action action) {
    const auto shared = std::make_shared<Action>(std::move(action));
    m_entries.emplace(m_clock.ticks() + delay, Entry{shared, nullptr});
    return Lease(shared);
}

void Timers::later(Millis delay, Action action) {
    const auto shared = std::make_shared<Action>(std::move(action));
    m_entries.emplace(m_clock.ticks() + delay, Entry{shared, shared});
}

int Timers::secondsUntil(Millis moment) const {
    const Millis left = moment - m_clock.ticks();
    return left > 0ms ? static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count()) : 0;
}

bool Timers::poll() {
    // Counted first, so that an action which sets itself again without a delay cannot hold the loop.
    const auto due = std::distance(m_entries.begin(), m_entries.upper_bound(m_clock.ticks()));
    for (auto left = due; left > 0; --left) {
        const auto entry = m_entries.extract(m_entries.begin());
        // The locked pointer keeps the action alive while it runs, even if it replaces its own
        // lease.
        if (const auto action = entry.mapped().action.lock())
            (*action)();
    }
    return due > 0;
}

} // namespace sandbox
