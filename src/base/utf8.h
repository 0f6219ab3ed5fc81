#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A "character" here is a code point. A byte that belongs to none counts as one character, U+FFFD.
namespace base::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

bool isValid(std::string_view text);

/// The text with U+FFFD in place of every stray byte.
std::string sanitize(std::string_view text);

/// A text in another encoding ("gb2312", "TIS-620") as UTF-8; absent when it is not in that encoding.
std::optional<std::string> convertFrom(const std::string& encoding, std::string_view text);

std::size_t length(std::string_view text);

/// `count` characters from the one at `first` (from 0), or as many as there are.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

/// The longest start of the text that fits in so many bytes without cutting a character.
std::string truncateBytes(std::string_view text, std::size_t maxBytes);

std::vector<std::string> characters(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

} // namespace base::utf8
