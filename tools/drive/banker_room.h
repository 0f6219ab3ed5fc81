#pragma once

namespace hilo::dealer {
class Game;
}

namespace drive {

/// The hall's banker room, once the login has listed it.
hilo::dealer::Game& bankerGame();

} // namespace drive
