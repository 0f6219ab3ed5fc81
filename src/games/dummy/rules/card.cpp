/*
 * Lists the whole deck and turns cards into text and back, leaving the spelling of a single card
 * to base.
 */
#include "games/dummy/rules/card.h"

#include "base/card_names.h"

namespace dummy {

CardList fullDeck() {
    CardList deck;
    for (const Suit suit : kSuits) {
        // Each suit starts with its ace here, although the ace sorts last.
        for (int rank = kAce; rank <= kKing; ++rank)
            deck.emplace_back(suit, rank);
    }
    return deck;
}

std::string toString(Card card) {
    return base::cardName(card.byte);
}

std::string toString(const CardList& cards) {
    std::string text;
    // The blank goes before every card but the first, so an empty list gives an empty text.
    for (const Card card : cards)
        text += (text.empty() ? "" : " ") + toString(card);
    return text;
}

std::optional<CardList> parseCards(std::string_view text) {
    const auto bytes = base::parseCardNames(text);
    if (!bytes)
        return std::nullopt;
    return CardList(bytes->begin(), bytes->end());
}

} // namespace dummy
