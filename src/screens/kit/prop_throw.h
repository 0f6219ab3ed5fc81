#pragma once

namespace screens {

enum class PropThrow { NotSeated, Sent, NoStock };

/// Throws an interactive prop at a player, 0 being the dealer, from the user's own seat. A player who only watches is
/// told so; without props in stock nothing is sent and the caller offers the shop.
PropThrow throwProp(int targetId, int prop, int seatId);

/// Asks whether to buy props, and opens the shop's props page on yes.
void offerProps();

} // namespace screens
