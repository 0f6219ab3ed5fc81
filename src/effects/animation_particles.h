#pragma once

namespace core {
class DrawingBase;
}

/// Ready-made particles over the whole screen. They belong to no screen and make no sound, and each replaces the last
/// of its kind.
namespace effects::AnimationParticles {

enum Type { DropCoin = 1, DropSnow = 2 };

void play(Type type);

void playDropCoin();

/// Snow falls until stopDropSnow().
void playDropSnow();
void stopDropSnow();

} // namespace effects::AnimationParticles
