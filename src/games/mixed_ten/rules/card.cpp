/*
 * Builds the deck and turns cards into text and back. parseCards compares each word with what
 * toString prints for the 52 cards, so changing the printed form also changes what can be read.
 */
#include "games/mixed_ten/rules/card.h"

#include "base/strings.h"

#include <algorithm>

namespace mixed_ten {

namespace {

constexpr std::string_view kValueNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Indexed by the number of the Suit, so the letters must keep the enum's order.
constexpr std::string_view kSuitLetters = "dchs";

} // namespace

CardList fullDeck() {
    CardList deck;
    for (const Suit suit : kSuits) {
        for (int value = kAce; value <= kKing; ++value)
            deck.emplace_back(suit, value);
    }
    return deck;
}

std::string toString(Card card) {
    // Validity comes first: a value of 0, 14 or 15 would index outside kValueNames.
    return card.valid() ? std::string(kValueNames[card.value() - kAce]) + kSuitLetters[std::size_t(card.suit())] : "??";
}

std::string toString(const CardList& cards) {
    std::vector<std::string> names;
    for (const Card card : cards)
        names.push_back(toString(card));
    return base::join(names, " ");
}

std::optional<CardList> parseCards(std::string_view text) {
    const CardList deck = fullDeck();
    CardList cards;
    for (const std::string& word : base::split(text, " ")) {
        const auto card = std::find_if(deck.begin(), deck.end(), [&](Card each) { return toString(each) == word; });
        // An empty word matches no card, but is skipped instead of failing the whole text.
        if (card == deck.end() && !word.empty())
            return std::nullopt;
        if (card != deck.end())
            cards.push_back(*card);
    }
    return cards;
}

} // namespace mixed_ten
