#pragma once

#include "games/mixed_ten/rules/card.h"

// Two cards below ten pair when they sum to ten; a ten or a court pairs only with its own value. Each deal names a
// wild card: every card of its value is wild and pairs with anything alive, and a card that would sum to ten with the
// wild value is dead and pairs with nothing. A hand of six wins when it falls into three pairs.
namespace mixed_ten {

/// The wild card's value, once the deal has named it.
using Wild = std::optional<int>;

inline constexpr int kHandSize = 5; ///< dealt; the drawn card makes the sixth
inline constexpr int kWinningSize = 6;

/// The plain pairing of two values, the first deciding: equal from ten up, a sum of ten below.
constexpr bool isPair(int first, int second) {
    return first >= kTen ? first == second : first + second == kTen;
}

constexpr bool isWild(Card card, Wild wild) {
    return wild && card.value() == *wild;
}

/// A card whose value sums to ten with the wild value, which is not itself wild.
constexpr bool isDead(Card card, Wild wild) {
    return wild && card.value() + *wild == kTen && card.value() != *wild;
}

/// Whether two cards make one of a winning hand's pairs.
constexpr bool pairUp(Card first, Card second, Wild wild) {
    if (isDead(first, wild) || isDead(second, wild))
        return false;
    return isWild(first, wild) || isWild(second, wild) || isPair(first.value(), second.value());
}

/// Whether the cards fall into pairs, each card in one.
bool isWinningHand(const CardList& cards, Wild wild);

/// The held cards that, added to the hand, would make it win: what a player waits for.
bool completes(const CardList& hand, Card card, Wild wild);

namespace RoomCardTools {

/// Strictly descending by order key.
CardList sortDescByValue(CardList cards);

/// The hand as it is shown: the pairs in couples at the front, the higher card first and the couples in descending
/// order, then the wild cards, then whatever is left in descending order. Wild cards are never paired here.
CardList sortByMixedTen(const CardList& cards, Wild wild);

/// A hand that falls into pairs, in its couples: the plain pairs as sortByMixedTen lays them, then each wild card
/// before the loose card it pairs, then the wild cards that pair each other. Any other hand as sortByMixedTen lays it.
CardList sortInPairs(const CardList& cards, Wild wild);

/// The cards worth throwing away: the dead ones, when there are any; otherwise every unpaired card that is not wild.
/// In the order of sortByMixedTen.
CardList getTipsArray(const CardList& cards, Wild wild);

} // namespace RoomCardTools

} // namespace mixed_ten
