#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dummy {

enum class Suit : std::uint8_t { Clubs, Diamonds, Hearts, Spades };

inline constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

inline constexpr int kAce = 1;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

/// A playing card, held as the byte that travels: suit x 16 + rank. A server may send any byte; see valid().
struct Card {
    std::uint8_t byte = 0;

    constexpr Card() = default;
    constexpr explicit Card(std::uint8_t cardByte) : byte(cardByte) {}
    constexpr Card(Suit suit, int rank) : byte(static_cast<std::uint8_t>(static_cast<int>(suit) * 16 + rank)) {}

    constexpr Suit suit() const { return static_cast<Suit>(byte / 16); }
    constexpr int rank() const { return byte % 16; }
    constexpr bool valid() const { return suit() <= Suit::Spades && rank() >= kAce && rank() <= kKing; }

    /// The card's place in a run: the ace follows the king and never stands below the two.
    constexpr int height() const { return rank() == kAce ? kKing + 1 : rank(); }

    constexpr bool operator==(const Card&) const = default;

    /// The order of every sort: two up to ace, equal ranks from clubs to spades.
    constexpr std::strong_ordering operator<=>(const Card& other) const {
        return height() != other.height() ? height() <=> other.height() : byte <=> other.byte;
    }

    void fields(auto& io) { io(byte); }
};

using CardList = std::vector<Card>;

/// The two speto cards earn a bonus for whoever melds them.
inline constexpr Card kSpetoQueen{Suit::Spades, kQueen};
inline constexpr Card kSpetoTwo{Suit::Clubs, 2};

constexpr bool isSpeto(Card card) {
    return card == kSpetoQueen || card == kSpetoTwo;
}

/// The 52 cards, by suit.
CardList fullDeck();

/// "Qs", "10h", "Ac": for logs, tests and driver scripts.
std::string toString(Card card);
std::string toString(const CardList& cards);

/// Reads cards written that way, with blanks between them; nothing if a word is no card.
std::optional<CardList> parseCards(std::string_view text);

} // namespace dummy
