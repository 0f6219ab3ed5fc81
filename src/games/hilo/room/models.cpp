/*
 * Empties seats and areas through their setters, so that bound widgets redraw too.
 */
#include "games/hilo/room/models.h"

namespace hilo {

void Player::clear() {
    setWin(std::nullopt);
    table::Player::clear();
}

void BetArea::clear() {
    setChip(0).setAllChip(0).setLighted(false).setWintimes(0).setPaid(0).setTaken(false);
}

} // namespace hilo
