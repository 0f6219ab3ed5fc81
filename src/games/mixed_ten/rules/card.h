#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mixed_ten {

/// The server's own order, which the sort follows: diamonds and clubs stand the other way round from Dummy's.
enum class Suit : std::uint8_t { Diamonds, Clubs, Hearts, Spades };

inline constexpr Suit kSuits[] = {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades};

inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kKing = 13;

/// A playing card, held as the byte that travels: suit x 16 + value. A server may send any byte; see valid().
struct Card {
    std::uint8_t byte = 0;

    constexpr Card() = default;
    constexpr explicit Card(std::uint8_t cardByte) : byte(cardByte) {}
    constexpr Card(Suit suit, int value) : byte(static_cast<std::uint8_t>(static_cast<int>(suit) * 16 + value)) {}

    constexpr Suit suit() const { return static_cast<Suit>(byte / 16); }
    constexpr int value() const { return byte % 16; }
    constexpr bool valid() const { return suit() <= Suit::Spades && value() >= kAce && value() <= kKing; }

    /// Unique within a deck: by value, then diamonds, clubs, hearts, spades.
    constexpr int orderKey() const { return value() * 4 + static_cast<int>(suit()); }

    constexpr bool operator==(const Card&) const = default;

    void fields(auto& io) { io(byte); }
};

using CardList = std::vector<Card>;

/// The 52 cards, by suit.
CardList fullDeck();

/// "Qs", "10h", "Ad": for logs, tests and driver scripts.
std::string toString(Card card);
std::string toString(const CardList& cards);

/// Reads cards written that way, with blanks between them; nothing if a word is no card.
std::optional<CardList> parseCards(std::string_view text);

} // namespace mixed_ten
