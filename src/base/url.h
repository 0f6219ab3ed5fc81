#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using FormFields = std::map<std::string, std::string, std::less<>>;

/// Form encoding: ASCII letters and digits stay, a space becomes "+" and any other byte "%XX".
std::string urlEncode(std::string_view text);

/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string urlDecode(std::string_view text);

/// "a=1&b=x+y"
std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view body);

/// Whether this is an http or https address with a host, and with no blanks or control characters.
bool isWebUrl(std::string_view url);

} // namespace base
