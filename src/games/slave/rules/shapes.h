#pragma once

#include "games/slave/rules/card.h"

#include <optional>
#include <vector>

// The plays of Slave: a single, a pair, a three or a four of one value, or a run of 3 to 6 cards of one suit in
// sequence from the 3 up to the ace. A 2 never joins a run and nothing follows the ace.
namespace slave {

using CardGroups = std::vector<Cards>;

inline constexpr int kShortestRun = 3;
inline constexpr int kLongestRun = 6;

enum class Shape { None, Single, Pair, Three, Four, Run };

struct Play {
    Shape shape = Shape::None;
    int size = 0;
    Card lowest; ///< by rank, whatever order the cards came in
    Card highest;

    bool valid() const { return shape != Shape::None; }
};

/// What the cards make, in any order.
Play playOf(const Cards& cards);

/// The cards of each value held at least `atLeast` times, lowest value first, each by rising suit.
CardGroups valueGroups(const Cards& hand, int atLeast);

/// Every card of the hand of the card's value, by rising suit.
Cards valueGroup(const Cards& hand, Card card);

/// The runs of exactly `length` cards, by rising lowest card; they overlap freely.
CardGroups runs(const Cards& hand, int length);

/// The lowest card of a run, whatever order it is listed in; nothing when the cards are no run.
std::optional<Card> runLowest(const Cards& cards);

/// The `count` highest cards, highest first: what the people and the slave hand over in the tribute.
Cards highestCards(const Cards& hand, int count);

/// The `count` lowest cards, lowest first.
Cards lowestCards(const Cards& hand, int count);

} // namespace slave
