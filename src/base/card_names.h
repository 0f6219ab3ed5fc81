#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every card game here sends a card as one byte, suit x 16 + value (1 ace to 13 king; clubs, diamonds, hearts,
// spades), and names it the same way in logs, tests and driver scripts: "3c", "10h", "As".
namespace base {

bool isCardByte(std::uint8_t byte);

/// "??" for a byte that is no card.
std::string cardName(std::uint8_t byte);
std::string cardNames(const std::vector<std::uint8_t>& bytes);

/// Reads names written with blanks between them; nothing if a word is no card.
std::optional<std::vector<std::uint8_t>> parseCardNames(std::string_view text);

} // namespace base
