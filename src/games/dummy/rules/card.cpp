#include "games/dummy/rules/card.h"

#include <algorithm>

namespace dummy {

namespace {

constexpr std::string_view kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuitLetters = "cdhs";

std::optional<Card> parseCard(std::string_view word) {
    for (const Card card : fullDeck()) {
        if (toString(card) == word)
            return card;
    }
    return std::nullopt;
}

} // namespace

CardList fullDeck() {
    CardList deck;
    for (const Suit suit : kSuits) {
        for (int rank = kAce; rank <= kKing; ++rank)
            deck.emplace_back(suit, rank);
    }
    return deck;
}

std::string toString(Card card) {
    if (!card.valid())
        return "??";
    return std::string(kRankNames[card.rank() - kAce]) + kSuitLetters[static_cast<std::size_t>(card.suit())];
}

std::string toString(const CardList& cards) {
    std::string text;
    for (const Card card : cards)
        text += (text.empty() ? "" : " ") + toString(card);
    return text;
}

std::optional<CardList> parseCards(std::string_view text) {
    CardList cards;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (word.empty())
            continue;
        const std::optional<Card> card = parseCard(word);
        if (!card)
            return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

} // namespace dummy
