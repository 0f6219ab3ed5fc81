/*
 * Builds the pack, orders and searches hands, and turns cards into text and back. Sorting goes by
 * the rank order of Card, while searching compares the cards themselves. The hand helpers work on
 * copies, so a caller's hand changes only when the result is assigned to it.
 */
#include "games/slave/rules/card.h"

#include "base/card_names.h"

#include <algorithm>

namespace slave {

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
    // The copy loses each card as it is matched, so a card listed twice must be held twice: 3c 3c
    // fails against a hand with one 3c.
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
    return base::cardName(card.byte);
}

std::string toString(const Cards& cards) {
    std::string text;
    for (const Card card : cards)
        text += (text.empty() ? "" : " ") + toString(card);
    return text;
}

std::optional<Cards> parseCards(std::string_view text) {
    const auto bytes = base::parseCardNames(text);
    if (!bytes)
        return std::nullopt;
    return Cards(bytes->begin(), bytes->end());
}

} // namespace slave
