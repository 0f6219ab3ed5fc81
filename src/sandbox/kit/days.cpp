/*
 * Takes a moment back to its local midnight, then divides that timestamp by the length of a day.
 */
#include "sandbox/kit/days.h"

namespace sandbox {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

} // namespace

std::int64_t dayNumber(const base::Clock& clock, base::UnixTime time) {
    base::Date date = clock.dateOf(time);
    date.hour = date.minute = date.second = 0;
    return clock.timeOf(date) / kSecondsPerDay;
}

} // namespace sandbox
