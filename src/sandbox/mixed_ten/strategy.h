#pragma once

#include "sandbox/mixed_ten/round.h"

namespace sandbox::mixed_ten {

/// What the player whose turn it is may know: no other hand, and no card of the new pile.
struct PlayerView {
    int uid = 0;
    int seatId = 0;
    CardList hand;
    CardList pile;
    Wild wild;
    bool hasDrawn = false;
};

PlayerView viewOf(const Round& round);

/// The next move of a bot, or of auto-play. It is always legal; unless `mayWin`, three pairs are played on.
Move chooseMove(const PlayerView& view, bool mayWin = true);

} // namespace sandbox::mixed_ten
