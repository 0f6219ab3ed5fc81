/*
 * Turns card bytes into short names and back through two tables. A value's place in kValueNames
 * plus 1 makes the low four bits and a suit's place in kSuitLetters the high ones, so the order of
 * both tables is part of the encoding and must not change.
 */
#include "base/card_names.h"

#include <algorithm>

namespace base {

namespace {

constexpr std::string_view kValueNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuitLetters = "cdhs";

std::optional<std::uint8_t> parseCardName(std::string_view word) {
    if (word.size() < 2)
        return std::nullopt;
    // The last letter is the suit and all before it the value, which lets "10h" be longer than
    // "3c". There h is at place 2 and "10" at place 9, so the byte is 2 * 16 + 9 + 1 = 42.
    const std::size_t suit = kSuitLetters.find(word.back());
    const auto value = std::ranges::find(kValueNames, word.substr(0, word.size() - 1));
    if (suit == std::string_view::npos || value == std::end(kValueNames))
        return std::nullopt;
    return static_cast<std::uint8_t>(suit * 16 + static_cast<std::size_t>(value - std::begin(kValueNames)) + 1);
}

} // namespace

bool isCardByte(std::uint8_t byte) {
    return byte / 16 < 4 && byte % 16 >= 1 && byte % 16 <= 13;
}

std::string cardName(std::uint8_t byte) {
    if (!isCardByte(byte))
        return "??";
    return std::string(kValueNames[byte % 16 - 1]) + kSuitLetters[byte / 16];
}

std::string cardNames(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += (text.empty() ? "" : " ") + cardName(byte);
    return text;
}

std::optional<std::vector<std::uint8_t>> parseCardNames(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // Drops the word and the blank behind it; the last word has no blank, hence the limit.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        // Comes from a blank at the start or two in a row, and is no error.
        if (word.empty())
            continue;
        const std::optional<std::uint8_t> byte = parseCardName(word);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

} // namespace base
