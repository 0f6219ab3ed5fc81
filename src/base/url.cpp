#include "base/url.h"

#include "base/digest.h"
#include "base/strings.h"

#include <algorithm>
#include <charconv>

namespace base {

namespace {

bool isAsciiAlphanumeric(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

std::optional<char> escapedByte(std::string_view text) {
    unsigned char byte = 0;
    if (text.size() < 3 || text[0] != '%' ||
        std::from_chars(&text[1], text.data() + 3, byte, 16).ptr != text.data() + 3)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string urlEncode(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (isAsciiAlphanumeric(byte))
            result += byte;
        else if (byte == ' ')
            result += '+';
        else
            result += '%' + toUpper(toHex({&byte, 1}));
    }
    return result;
}

std::string urlDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto escaped = escapedByte(text);
        result += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

std::string encodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(urlEncode(name) + '=' + urlEncode(value));
    return join(pairs, "&");
}

FormFields decodeForm(std::string_view body) {
    FormFields fields;
    for (const std::string& pair : split(body, "&")) {
        const auto equals = pair.find('=');
        if (!pair.empty())
            fields[urlDecode(pair.substr(0, equals))] = equals == pair.npos ? "" : urlDecode(pair.substr(equals + 1));
    }
    return fields;
}

bool isWebUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;
    const std::string scheme = toLower(url.substr(0, schemeEnd));
    const std::string_view rest = url.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && !contains("/?#:", rest.substr(0, 1)) &&
           std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

} // namespace base
