#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slave {

enum class Suit : std::uint8_t { Clubs, Diamonds, Hearts, Spades };

inline constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

inline constexpr int kAce = 1;
inline constexpr int kTwo = 2;
inline constexpr int kThree = 3;
inline constexpr int kKing = 13;

/// A card as it travels: suit x 16 + value. Slave ranks the 3 lowest and the 2 highest, and equal values by suit
/// from clubs up to spades, so the 3 of clubs is the lowest card of the pack and the 2 of spades the highest.
struct Card {
    std::uint8_t byte = 0;

    constexpr Card() = default;
    constexpr explicit Card(std::uint8_t cardByte) : byte(cardByte) {}
    constexpr Card(Suit suit, int value) : byte(static_cast<std::uint8_t>(static_cast<int>(suit) * 16 + value)) {}

    constexpr Suit suit() const { return static_cast<Suit>(byte / 16); }
    constexpr int value() const { return byte % 16; }
    constexpr bool valid() const { return suit() <= Suit::Spades && value() >= kAce && value() <= kKing; }

    /// 0 for a 3 up to 12 for a 2: where the value stands in the Slave order.
    constexpr int strength() const { return value() >= kThree ? value() - kThree : value() + 10; }

    /// 0 for the 3 of clubs up to 51 for the 2 of spades.
    constexpr int power() const { return strength() * 4 + static_cast<int>(suit()); }

    constexpr bool operator==(const Card&) const = default;
    constexpr std::strong_ordering operator<=>(const Card& other) const { return power() <=> other.power(); }

    void fields(auto& io) { io(byte); }
};

using Cards = std::vector<Card>;

/// Whoever holds it opens the first round of a match, and his first play holds it.
inline constexpr Card kThreeOfClubs{Suit::Clubs, kThree};

/// The 52 cards, by suit.
Cards fullDeck();

/// By rank, lowest first, or highest first when `falling`.
Cards sortedByRank(Cards cards, bool falling = false);

bool holds(const Cards& hand, Card card);
bool holdsAll(const Cards& hand, const Cards& cards);

/// The hand without the cards, each taken once.
Cards without(Cards hand, const Cards& cards);

/// "3c", "10h", "As": for logs, tests and driver scripts.
std::string toString(Card card);
std::string toString(const Cards& cards);

/// Reads cards written that way, with blanks between them; nothing if a word is no card.
std::optional<Cards> parseCards(std::string_view text);

} // namespace slave
