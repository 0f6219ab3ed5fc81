#pragma once

#include "games/dummy/rules/card.h"

#include <vector>

namespace dummy {

/// A meld is three or more cards of one rank (a set) or of one suit in sequence (a run).
using MeldList = std::vector<CardList>;

inline constexpr std::size_t kLeastMeldSize = 3;

namespace CardTools {

CardList sortCardsByValue(CardList cards);

/// Grouped by suit, clubs first, each suit from the two up to the ace.
CardList sortCardsByType(CardList cards);

bool isMakeUp(const CardList& cards);
bool isMakeUpWithCard(Card card, const CardList& cards);

/// Whether a meld on the table is a set rather than a run.
bool isSet(const CardList& meld);

/// Whether the card can be laid off on a meld on the table.
bool isDeposit(Card card, const CardList& meld);

/// All sets, by rising rank.
MeldList getSameCards(const CardList& cards);

/// All runs, by suit and then rank, each as long as it can be.
MeldList getLineCards(const CardList& cards);

/// The sets, then the runs. A card may stand in one of each.
MeldList getAllMakeUpCards(const CardList& cards);

CardList removeCards(CardList source, const CardList& removed);
CardList joinCards(CardList first, const CardList& second);

/// Those of the cards that the other list holds too, in their order.
CardList commonCards(CardList cards, const CardList& other);

bool isContainValue(const CardList& cards, Card card);

} // namespace CardTools

} // namespace dummy
