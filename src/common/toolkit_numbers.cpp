/*
 * Writes amounts and times as short texts. The money functions choose a unit by the size of the
 * amount and differ in how they treat the rest: two cut decimals, a decimal fraction, whole units
 * only, or grouped digits.
 */
#include "base/strings.h"
#include "common/toolkit.h"

#include <fmt/format.h>

namespace ToolKit {

namespace {

using base::Chips;

struct Unit {
    Chips size;
    char letter;
    char capital;
};

constexpr Unit kThousand{1'000, 'k', 'K'};
constexpr Unit kMillion{1'000'000, 'm', 'M'};
constexpr Unit kBillion{1'000'000'000, 'b', 'B'};
constexpr Chips kTrillion = 1'000'000'000'000;

/// Below this a money counter has room for every digit.
constexpr Chips kAbbreviatedFrom = 100'000;

/// The largest unit that fits in an amount of a thousand or more.
Unit unitOf(Chips amount) {
    return amount >= kBillion.size ? kBillion : amount >= kMillion.size ? kMillion : kThousand;
}

} // namespace

std::string formatMoney(Chips number) {
    // The lower bound is checked before the sign is turned, so the negation cannot overflow;
    // -123,456 gives "-123.45k".
    if (number <= -kAbbreviatedFrom && number > -kTrillion)
        return "-" + formatMoney(-number);
    if (number < kAbbreviatedFrom || number >= kTrillion)
        return std::to_string(number);
    const Unit unit = unitOf(number);
    // Whole division cuts the rest: 1,239,999 / 10,000 is 123, shown as "1.23m". The two-digit
    // field keeps the zero in "1.05m".
    const Chips hundredths = number / (unit.size / 100);
    return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, unit.letter);
}

std::string skipMoney(Chips curMoney) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(curMoney);
    const std::size_t firstDigit = curMoney < 0 ? 1 : 0;
    // Working from the right leaves the positions still to come unchanged. The strict comparison
    // prevents a comma before the first digit or after the sign: -123456 becomes "-123,456".
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup)
        text.insert(end - kGroup, ",");
    return text;
}

std::string formatChip(Chips number) {
    // Negative amounts also end here and are written in full, whatever their size.
    if (number < kThousand.size)
        return std::to_string(number);
    const Unit unit = unitOf(number);
    return base::numberText(double(number) / double(unit.size)) + unit.letter;
}

std::string formatAnte(Chips number) {
    if (number < kThousand.size)
        return std::to_string(number);
    const Unit unit = unitOf(number);
    // The rest is dropped, so 1,999 gives "1K".
    return std::to_string(number / unit.size) + unit.capital;
}

std::string formatMoneyWithSixDigit(Chips number) {
    if (number < kMillion.size)
        return skipMoney(number);
    // One unit smaller than the largest that fits leaves four to six digits.
    const Unit unit = unitOf(number / kThousand.size);
    // For 1,234,567 the unit is a thousand, and the inner call turns 1,234 into "1,234" before the
    // "k" is added.
    return formatMoneyWithSixDigit(number / unit.size) + unit.letter;
}

std::string formatTimeLength(std::int64_t leftTime) {
    if (leftTime <= 0)
        return "0 : 0 : 0";
    // Hours do not wrap into days: 90,000 seconds give "25 : 00 : 00".
    return fmt::format("{:02} : {:02} : {:02}", leftTime / 3600, leftTime / 60 % 60, leftTime % 60);
}

std::int64_t getIntPart(double num) {
    return base::truncateToInt64(num);
}

} // namespace ToolKit
