/*
 * Looks the banker room up among the hall's games, and throws when it is absent or of another
 * type.
 */
#include "drive/banker_room.h"

#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/protocol/commands.h"
#include "hall/shell/app.h"

#include <stdexcept>

namespace drive {

hilo::dealer::Game& bankerGame() {
    auto* game = dynamic_cast<hilo::dealer::Game*>(hall::app().getGame(hilo::kDealerGameId));
    if (!game)
        throw std::logic_error("the hall has not listed the banker room");
    return *game;
}

} // namespace drive
