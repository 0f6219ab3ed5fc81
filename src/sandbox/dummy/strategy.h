#pragma once

#include "sandbox/dummy/round.h"

namespace sandbox::dummy {

/// What the player whose turn it is may know: no other hand, and no card of the stock.
struct PlayerView {
    CardList hand;
    CardList pile;
    MeldList table;
    Card head;
    bool hasDrawn = false;
    bool hasMelded = false;
};

PlayerView viewOf(const Round& round);

/// The next move of a bot, or of auto-play. It is always legal.
Move chooseMove(const PlayerView& view);

} // namespace sandbox::dummy
