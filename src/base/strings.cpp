#include "base/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace base {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr double kTwoTo63 = 9223372036854775808.0;

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    }
    return result;
}

template <class Number, class... Form>
std::optional<Number> readWhole(std::string_view text, Form... form) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, form...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

bool removePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::optional<double> parseNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view digits = trimmed;
    const bool negative = !removePrefix(digits, "+") && removePrefix(digits, "-");
    const bool hex = removePrefix(digits, "0x") || removePrefix(digits, "0X");
    const auto number = readWhole<double>(digits, hex ? std::chars_format::hex : std::chars_format::general);
    if (!number || digits.starts_with('-') || !std::isfinite(*number))
        return std::nullopt;
    return negative ? -*number : *number;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    if (const auto exact = readWhole<std::int64_t>(trim(text)))
        return exact;
    if (const auto number = parseNumber(text))
        return truncateToInt64(*number);
    return std::nullopt;
}

std::int64_t truncateToInt64(double number) {
    if (number >= kTwoTo63)
        return std::numeric_limits<std::int64_t>::max();
    if (number <= -kTwoTo63)
        return std::numeric_limits<std::int64_t>::min();
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(number);
}

std::string numberText(double number) {
    if (number == std::trunc(number) && std::abs(number) < kTwoTo63)
        return std::to_string(truncateToInt64(number));
    return fmt::format("{:.14g}", number);
}

} // namespace base
