#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// Absent when the file cannot be read.
std::optional<std::string> md5OfFile(const std::string& path);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// RFC 4648, with padding and no line breaks.
namespace base64 {

std::string encode(std::string_view bytes);

/// Skips white space and does without padding; empty for a text that is not Base64.
std::string decode(std::string_view text);

} // namespace base64

} // namespace base
