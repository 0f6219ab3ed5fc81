/*
 * Keeps the ticks and the date as two offsets, added to the machine's clocks for a real clock and
 * to zero for a simulated one, so that advancing and setting need no cases. The ticks rest on the
 * steady clock and the date on the system clock, so a change of date does not disturb the ticks.
 * Calendar dates follow the machine's time zone, or a fixed seven hours for a simulated clock.
 */
#include "base/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace base {

namespace {

constexpr UnixTime kBangkokOffset = 7 * 60 * 60;

// A time from a server may be anything; the calendar ends with the year 9999.
constexpr UnixTime kLastTime = 253'402'214'400;

template <class Source>
Millis read() {
    return std::chrono::duration_cast<Millis>(Source::now().time_since_epoch());
}

std::tm calendarOf(UnixTime time, bool simulated) {
    // The limit lies a whole day before the year 10000 in UTC, so the zone cannot carry a time
    // past it. A simulated time is shifted first and then split as if it were UTC: 1705294800 is
    // 05:00 UTC and comes out as 12:00.
    const std::time_t shifted = std::clamp(time, -kLastTime, kLastTime) + (simulated ? kBangkokOffset : 0);
    std::tm calendar{};
    (simulated ? gmtime_r : localtime_r)(&shifted, &calendar);
    return calendar;
}

} // namespace

Clock Clock::real() {
    Clock clock;
    // Cancels the steady clock's present reading, so that the ticks start at 0.
    clock.m_tickOffset = -read<std::chrono::steady_clock>();
    return clock;
}

Clock Clock::simulated(UnixTime start) {
    Clock clock;
    clock.m_simulated = true;
    clock.setNow(start);
    return clock;
}

Millis Clock::ticks() const {
    return m_tickOffset + (m_simulated ? 0ms : read<std::chrono::steady_clock>());
}

UnixTime Clock::now() const {
    // Rounds down, not towards zero: half a second before 1970 is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch()).count();
}

Millis Clock::sinceEpoch() const {
    return m_dateOffset + (m_simulated ? 0ms : read<std::chrono::system_clock>());
}

void Clock::advance(Millis step) {
    // A negative step counts as 0, so the ticks cannot go back.
    m_tickOffset += std::max(step, 0ms);
    m_dateOffset += std::max(step, 0ms);
}

void Clock::setNow(UnixTime time) {
    // Adds the distance from the present date to the wanted one, so a real clock runs on from
    // there.
    m_dateOffset += std::chrono::seconds(time) - sinceEpoch();
}

Date Clock::dateOf(UnixTime time) const {
    const std::tm calendar = calendarOf(time, m_simulated);
    return {.year = calendar.tm_year + 1900,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = calendar.tm_sec,
            .weekday = calendar.tm_wday,
            .yearDay = calendar.tm_yday + 1};
}

UnixTime Clock::timeOf(const Date& date) const {
    std::tm calendar{.tm_sec = date.second,
                     .tm_min = date.minute,
                     .tm_hour = date.hour,
                     .tm_mday = date.day,
                     .tm_mon = date.month - 1,
                     .tm_year = date.year - 1900,
                     .tm_isdst = -1};
    // Both functions carry fields that are out of range into the next. timegm takes the fields as
    // UTC, so the seven hours come off again, the reverse of `calendarOf`; mktime finds out about
    // summer time itself, because of the -1.
    return m_simulated ? timegm(&calendar) - kBangkokOffset : std::mktime(&calendar);
}

std::string Clock::format(std::string_view pattern, UnixTime time) const {
    const std::tm calendar = calendarOf(time, m_simulated);
    std::array<char, 256> text{};
    // strftime gives 0 when the result does not fit into the 256 characters, so a text that is too
    // long comes out empty.
    return {text.data(), std::strftime(text.data(), text.size(), std::string(pattern).c_str(), &calendar)};
}

} // namespace base
