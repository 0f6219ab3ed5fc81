/*
 * Fills a pattern in one pass from left to right: a "%" that opens a valid placeholder takes the
 * next value, and other characters are copied. The parsing helpers shorten a view from the front
 * as they read, so the text behind it is not altered.
 */
#include "common/format.h"

#include "base/strings.h"

#include <fmt/format.h>

namespace common {

namespace {

struct Placeholder {
    bool zeroPadded = false;
    int width = 0;
    int precision = 6;
    char kind = 's';
};

bool take(std::string_view& text, char wanted) {
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Two digits at most, so that no pattern can ask for a huge field.
int takeNumber(std::string_view& text) {
    int number = 0;
    for (int digits = 0; digits < 2 && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++digits) {
        number = number * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return number;
}

/// Reads what follows a "%"; the text stays as it is when that is no placeholder.
std::optional<Placeholder> takePlaceholder(std::string_view& text) {
    std::string_view rest = text;
    // Initializers run in the order written, so the zero flag is taken before the width: "05d"
    // gives zero padding and width 5.
    Placeholder placeholder{.zeroPadded = take(rest, '0'), .width = takeNumber(rest)};
    // A point without digits means precision 0; without a point it stays at 6.
    if (take(rest, '.'))
        placeholder.precision = takeNumber(rest);
    // This also rejects an exhausted text. In "%123d" the width stops at 12, "3" is no kind, and
    // the whole is copied as it stands.
    if (rest.find_first_of("sdf") != 0)
        return std::nullopt;
    placeholder.kind = rest[0];
    text = rest.substr(1);
    return placeholder;
}

std::string plainText(const Placeholder& placeholder, const FormatValue& value) {
    if (value.number && placeholder.kind == 'f')
        return fmt::format("{:.{}f}", *value.number, placeholder.precision);
    // A whole number keeps its own digits, which a trip through double could change when it is
    // large.
    if (value.number && placeholder.kind == 'd' && base::contains(value.text, "."))
        return std::to_string(base::truncateToInt64(*value.number));
    return value.text;
}

std::string filled(const Placeholder& placeholder, const FormatValue& value) {
    std::string text = plainText(placeholder, value);
    // The subtraction is signed, so a text longer than the width gives 0 and not a huge size.
    const std::size_t missing = std::max<std::ptrdiff_t>(placeholder.width - std::ssize(text), 0);
    // Zeros go after the sign, so "%05d" with -42 gives "-0042"; a text gets spaces even with the
    // zero flag.
    if (placeholder.zeroPadded && value.number)
        return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
    return text.insert(0, missing, ' ');
}

} // namespace

FormatValue::FormatValue(double real) : text(base::numberText(real)), number(real) {}

std::string format(std::string_view pattern, const FormatValues& values) {
    std::string result;
    auto value = values.begin();
    while (!pattern.empty()) {
        const char next = pattern.front();
        pattern.remove_prefix(1);
        // For "%%" the second sign is dropped here and the first is then copied once.
        const auto placeholder = next == '%' && !take(pattern, '%') ? takePlaceholder(pattern) : std::nullopt;
        if (!placeholder)
            result += next;
        else if (value != values.end())
            result += filled(*placeholder, *value++);
    }
    return result;
}

} // namespace common
