#include "games/slave/rules/card.h"

#include <algorithm>

namespace slave {

namespace {

constexpr std::string_view kValueNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuitLetters = "cdhs";

} // namespace

Cards fullDeck() {
    Cards deck;
    for (const Suit suit : kSuits) {
        for (int value = kAce; value <= kKing; ++value)
            deck.emplace_back(suit, value);
    }
    return deck;
}

Cards sortedByRank(Cards cards, bool falling) {
    if (falling)
        std::ranges::sort(cards, std::greater{});
    else
        std::ranges::sort(cards);
    return cards;
}

bool holds(const Cards& hand, Card card) {
    return std::ranges::find(hand, card) != hand.end();
}

bool holdsAll(const Cards& hand, const Cards& cards) {
    Cards rest = hand;
    for (const Card card : cards) {
        const auto found = std::ranges::find(rest, card);
        if (found == rest.end())
            return false;
        rest.erase(found);
    }
    return true;
}

Cards without(Cards hand, const Cards& cards) {
    for (const Card card : cards) {
        if (const auto found = std::ranges::find(hand, card); found != hand.end())
            hand.erase(found);
    }
    return hand;
}

std::string toString(Card card) {
    if (!card.valid())
        return "??";
    return std::string(kValueNames[card.value() - kAce]) + kSuitLetters[static_cast<std::size_t>(card.suit())];
}

std::string toString(const Cards& cards) {
    std::string text;
    for (const Card card : cards)
        text += (text.empty() ? "" : " ") + toString(card);
    return text;
}

std::optional<Cards> parseCards(std::string_view text) {
    const Cards deck = fullDeck();
    Cards cards;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (word.empty())
            continue;
        const auto card = std::ranges::find_if(deck, [word](Card each) { return toString(each) == word; });
        if (card == deck.end())
            return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

} // namespace slave
