/*
 * Empties a seat's player and trims the discard pile for show.
 */
#include "games/mixed_ten/room/models.h"

namespace mixed_ten {

void Player::clear() {
    setInAnim(false).setWin(std::nullopt).setTimeAnim(0);
    table::Player::clear();
}

CardList visibleDiscards(const CardList& pile) {
    // Eight cards hide two; without the test, a shorter pile's unsigned difference would wrap.
    const std::size_t hidden = pile.size() > MAX_DIS_CARD ? pile.size() - MAX_DIS_CARD : 0;
    return {pile.begin() + static_cast<std::ptrdiff_t>(hidden), pile.end()};
}

} // namespace mixed_ten
