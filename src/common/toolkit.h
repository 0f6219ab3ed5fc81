#pragma once

#include "base/chips.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Formats and small text tools. Those that work on widgets are in common/toolkit_nodes.h.
namespace ToolKit {

/// For money counters: 99999, 123.45k, 1.23m, 12.34b. The decimals are cut, never rounded up.
std::string formatMoney(base::Chips number);

/// In full: 1,234,567.
std::string skipMoney(base::Chips curMoney);

/// For chips and fees: 999, 1.5k, 1.234k, 2m.
std::string formatChip(base::Chips number);

/// For the antes of a room list: 999, 1K, 2M.
std::string formatAnte(base::Chips number);

/// At most six digits: 12,345, 1,234k, 1,234m.
std::string formatMoneyWithSixDigit(base::Chips number);

/// Seconds as "01 : 02 : 05"; "0 : 0 : 0" once the time is up.
std::string formatTimeLength(std::int64_t leftTime);

/// The whole part, toward zero.
std::int64_t getIntPart(double num);

// A character is a code point, so a Thai vowel or tone mark counts as one. Positions count from 1.

/// The characters from the `first`-th through the `num`-th.
std::string utf8_substring(std::string_view str, int first, int num);

/// The first so many characters.
std::string subString(std::string_view str, int strMaxLen);

/// The first so many characters, and ".." when there were more.
std::string formatNick(std::string_view nick, int length = 10);

struct Utf8Length {
    std::size_t characters = 0;
    std::size_t nextByte = 1; ///< The position just after the last character.

    bool operator==(const Utf8Length&) const = default;
};

Utf8Length utf8len(std::string_view str);

/// Whole characters from byte `startIndex` until `num` bytes are taken, and "..." unless that is the whole text.
std::string subStr(std::string_view str, int num, int startIndex = 1, bool noSuffix = false);

/// The text if it fits in `len` bytes; otherwise the whole characters that fit in one byte less.
std::string utf8_subStringByLen(std::string_view str, int len);

bool isAllAscci(std::string_view str);
bool isValidString(std::string_view str);

/// Eleven digits.
bool isValidTelNo(std::string_view tel);

/// The name under which the picture at an address is cached.
std::string getMd5ImageName(std::string_view kPrefix, std::string_view key, std::string_view imgUrl);

using StoredTexts = std::map<std::string, std::string, std::less<>>;

/// Reads fields of a persistent store; one that was never stored is empty.
StoredTexts getDict(const std::string& dictName, const std::vector<std::string>& fields);

/// Writes fields of a persistent store and saves it.
void setDict(const std::string& dictName, const StoredTexts& field2value);

/// The fields of a list are its positions: "1", "2" and so on.
void setDictList(const std::string& dictName, const std::vector<std::string>& values);

} // namespace ToolKit
