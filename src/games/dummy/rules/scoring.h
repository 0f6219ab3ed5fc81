#pragma once

#include "base/chips.h"
#include "games/dummy/rules/card.h"
#include "games/dummy/rules/token.h"

#include <vector>

namespace dummy {

/// How many cards each player is dealt at a table of two, three or four.
int handSize(int players);

/// Two to nine count 5, ten to king 10, the ace 15.
int pointsOf(Card card);
int pointsOf(const CardList& cards);

/// What the token adds to a player's total: its figure, or what multiplying the total adds.
int pointsOf(Token token, int total);

struct Standing {
    int total = 0;
    base::Chips chips = 0;
};

/// What each player wins or loses. Every pair settles the difference of their totals times the ante; a player who
/// cannot pay it all shares out what they hold.
std::vector<base::Chips> settle(const std::vector<Standing>& players, base::Chips ante);

} // namespace dummy
