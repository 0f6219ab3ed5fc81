#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Without white space at either end.
std::string trim(std::string_view text);

/// Every piece between separators, empty ones too; none for an empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view piece);

// Only ASCII letters change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The finite number that the whole text spells: " 12 ", "-1.5", "1e3", "0x1F".
std::optional<double> parseNumber(std::string_view text);

/// As parseNumber(), but exact over 64 bits. A fraction is dropped, and a number too large saturates.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// Drops the fraction and saturates; NaN gives 0.
std::int64_t truncateToInt64(double number);

/// The plain text of a number: no fraction for a whole one, otherwise up to 14 significant digits.
std::string numberText(double number);

} // namespace base
