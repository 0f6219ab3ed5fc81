#pragma once

#include "sandbox/slave/round.h"

namespace sandbox::slave {

/// What the player whose turn it is may know: his own hand, the table, and how many cards the others hold.
struct PlayerView {
    Cards hand;
    Cards table;
    bool mustOpenWithThree = false;
    int fewestCardsElsewhere = kHandSize; ///< of the players still in the round
};

PlayerView viewOf(const Round& round);

/// The play of a bot, or of automatic play; nothing to pass. It is always legal.
std::optional<Cards> choosePlay(const PlayerView& view);

/// What a king or a queen gives back: the lowest cards, which he would find hardest to be rid of.
Cards chooseReturn(const Cards& dealt, Rank rank);

} // namespace sandbox::slave
