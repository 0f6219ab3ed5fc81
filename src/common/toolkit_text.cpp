#include "base/digest.h"
#include "base/utf8.h"
#include "common/constants.h"
#include "common/toolkit.h"

#include <fmt/format.h>

#include <algorithm>

namespace ToolKit {

std::string utf8_substring(std::string_view str, int first, int num) {
    first = std::max(first, 1);
    return num < first ? "" : base::utf8::substr(str, first - 1, num - first + 1);
}

std::string subString(std::string_view str, int strMaxLen) {
    return utf8_substring(str, 1, strMaxLen);
}

std::string formatNick(std::string_view nick, int length) {
    const std::string start = subString(nick, length);
    return start.empty() || start == nick ? start : start + "..";
}

Utf8Length utf8len(std::string_view str) {
    return {base::utf8::length(str), str.size() + 1};
}

std::string subStr(std::string_view str, int num, int startIndex, bool noSuffix) {
    const std::size_t start = std::min<std::size_t>(std::max(startIndex, 1) - 1, str.size());
    std::string taken;
    for (const std::string& character : base::utf8::characters(str.substr(start))) {
        if (std::ssize(taken) >= num)
            break;
        taken += character;
    }
    return noSuffix || taken == str ? taken : taken + "...";
}

std::string utf8_subStringByLen(std::string_view str, int len) {
    if (len >= std::ssize(str))
        return std::string(str);
    return len < 1 ? "" : base::utf8::truncateBytes(str, len - 1);
}

bool isAllAscci(std::string_view str) {
    constexpr unsigned char kFirstLeadByte = 0xC0;
    return std::none_of(str.begin(), str.end(), [](unsigned char byte) { return byte >= kFirstLeadByte; });
}

bool isValidString(std::string_view str) {
    return !str.empty();
}

bool isValidTelNo(std::string_view tel) {
    constexpr std::size_t kDigits = 11;
    return tel.size() == kDigits && tel.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string getMd5ImageName(std::string_view kPrefix, std::string_view key, std::string_view imgUrl) {
    const std::string middleOfDigest = base::md5(imgUrl).substr(8, 16);
    return fmt::format("{}_{}_{}{}", kPrefix, key, middleOfDigest, common::kPngSuffix);
}

} // namespace ToolKit
