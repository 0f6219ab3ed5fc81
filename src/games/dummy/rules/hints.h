#pragma once

#include "games/dummy/rules/melds.h"

// What the hint button suggests and warns against. A pile is listed from its oldest card up to its top.
namespace dummy::CardTools {

/// The melds that a pick-up could make, the one that reaches deepest into the pile first.
MeldList getInCardTipsCards(const CardList& hand, const CardList& pile);

/// Whether the meld mixes pile cards with others.
bool isFromHandAndDis(const CardList& meld, const CardList& pile);

/// What a pick-up for this meld takes: the meld's deepest pile card and every card above it.
CardList getTakenCards(const CardList& pile, const CardList& meld);

/// What the player would hold after picking up for the meld and laying it down.
CardList getHandCardAfterMake(const CardList& hand, const CardList& pile, const CardList& meld);

/// The lay-off hints: a list of one hand card for each meld on the table that takes it.
MeldList getAllDepositCards2(const CardList& hand, const MeldList& table);

/// Hand cards that would complete a meld with two or more pile cards.
CardList getLostScoreCardsValue(const CardList& hand, const CardList& pile);

/// Hand cards that fit a meld on the table.
CardList getLostDummyCardsValue(const CardList& hand, const MeldList& table);

/// Cards, held or not, whose discard could hand someone a speto card.
CardList getLostSpecialCardsValue(const CardList& hand, const CardList& pile);

/// Cards, held or not, whose discard could hand someone the head card.
CardList getLostFirstCardsValue(const CardList& hand, const CardList& pile, Card head);

/// The danger flag of a hand card.
enum class Danger { None, SpetoOrHead, Feeds };

/// One mark for each card of the hand. Feeding is the plainer danger, so it wins on a card that has both.
std::vector<Danger> getDangerMarks(const CardList& hand, const CardList& pile, const MeldList& table, Card head);

} // namespace dummy::CardTools
