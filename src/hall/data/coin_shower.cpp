/*
 * Starts the falling coins by dispatching an event, with or without the gold sound beside them.
 */
#include "hall/data/coin_shower.h"

#include "common/sound_players.h"
#include "core/event_dispatcher.h"

namespace hall {

void playCoinShower() {
    core::dispatch(message::DropCoin{});
}

void playCoinShowerWithSound() {
    playCoinShower();
    common::kEffectPlayer().play(common::Effects::AudioGetGold);
}

} // namespace hall
