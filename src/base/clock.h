#pragma once

#include "base/time.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// Whole seconds since 1970, UTC.
using UnixTime = std::int64_t;

/// A local calendar date and time of day.
struct Date {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 0 is Sunday
    int yearDay = 1; ///< 1 to 366

    bool sameDay(const Date& other) const { return year == other.year && month == other.month && day == other.day; }
};

/// The one source of time and dates: the machine's, or a simulated one that moves only when it is told to.
class Clock {
public:
    /// Monday 15 January 2024, noon in Bangkok.
    static constexpr UnixTime kSimulatedStart = 1'705'294'800;

    static Clock real();

    /// Its time zone is Bangkok's on every machine, so that a run repeats anywhere.
    static Clock simulated(UnixTime start = kSimulatedStart);

    bool isSimulated() const { return m_simulated; }

    /// Time since the clock was made. It never goes back.
    Millis ticks() const;

    UnixTime now() const;
    Millis sinceEpoch() const;

    /// Moves the ticks and the date on; a real clock jumps by as much.
    void advance(Millis step);

    /// Changes the date and leaves the ticks alone, as a player does in the phone's settings.
    void setNow(UnixTime time);

    Date today() const { return dateOf(now()); }
    Date dateOf(UnixTime time) const;

    /// Ignores `weekday` and `yearDay`; other fields may be out of range (day 32 is in the next month).
    UnixTime timeOf(const Date& date) const;

    /// Local time by a strftime pattern: `format("%Y-%m-%d %H:%M", time)`.
    std::string format(std::string_view pattern, UnixTime time) const;
    std::string format(std::string_view pattern) const { return format(pattern, now()); }

private:
    Clock() = default;

    bool m_simulated = false;
    Millis m_tickOffset{};
    Millis m_dateOffset{};
};

} // namespace base
