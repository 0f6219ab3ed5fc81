#pragma once

#include "games/slave/room/models.h"

namespace slave {

/// The badge of the rank a seat has earned in the round being played, and from the second round on the rank of the
/// first beside it, small and grey. A `held` rank is on its way to the seat and not drawn yet.
void showRanks(core::DrawingBase& seat, const Player& player, int round, bool held = false);

/// A rank has just been earned at the table: the badge drops onto the seat, with the rise or the fall in its sound.
/// `dethroned` is the first round's king made slave in the last.
void stampRank(core::DrawingBase& seat, int rank, bool dethroned);

} // namespace slave
