#pragma once

namespace hall {

namespace message {

/// Asks the effects to let coins fall over the whole screen.
struct DropCoin {};

} // namespace message

void playCoinShower();

/// What a player sees and hears on receiving a reward.
void playCoinShowerWithSound();

} // namespace hall
