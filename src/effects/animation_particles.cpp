/*
 * Hangs full-screen particle emitters on the root node, each under a fixed name. Starting an
 * effect first destroys the emitter found under that name and then adds a new one, so a restart
 * replaces the old effect instead of piling up. The snow is of the forever type and is taken down
 * by its name.
 */
#include "effects/animation_particles.h"

#include "base/random.h"
#include "core/display.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "effects/particle_kinds.h"
#include "engine/engine.h"

namespace effects::AnimationParticles {

namespace {

/// Above the screens and popups, below the notice bar.
constexpr int kLevel = 60;
constexpr std::string_view kCoinName = "particleMoney";
constexpr std::string_view kSnowName = "particleSnow";

void destroyEmitter(std::string_view name, core::DrawingBase& parent = core::getRootNode()) {
    if (core::DrawingBase* emitter = parent.getChildByName(name))
        emitter->destroy();
}

// Accepts a null emitter, as when creation failed, and then adds nothing. The name set here is
// what destroyEmitter() looks for later.
void hang(core::Owned<ParticleNode> emitter, std::string_view name, core::DrawingBase& parent = core::getRootNode(),
          int level = kLevel) {
    if (!emitter)
        return;
    emitter->setName(std::string(name));
    // The emitter spans the screen, so it must not be picked in place of what lies under it.
    emitter->setPickable(false);
    parent.addChild(std::move(emitter)).setLevel(level);
}

core::Owned<ParticleNode> coinShower() {
    const core::Display& screen = core::display();
    // A random draw of 0.5 gives 50 + 20 * 0.5 = 60.
    const float maxNum = 50 + 20 * static_cast<float>(core::runtime().engine().random().real());
    const core::AtlasMap& coins = core::atlas("pintu/coin_pin");
    auto emitter = ParticleSystem::getInstance().create(
        &coins, &makeParticle<ParticleMoney>, {}, false, kParticleTypeBlast, maxNum,
        {.h = screen.height / 2, .w = screen.width, .rotation = 4, .scale = 0.8f, .maxIndex = 7});
    if (emitter)
        emitter->resume();
    return emitter;
}

} // namespace

void play(Type type) {
    if (type == DropCoin)
        playDropCoin();
    else if (type == DropSnow)
        playDropSnow();
}

void playDropCoin() {
    destroyEmitter(kCoinName);
    hang(coinShower(), kCoinName);
}

void playDropSnow() {
    destroyEmitter(kSnowName);
    const core::Display& screen = core::display();
    auto emitter = ParticleSystem::getInstance().create(std::string("animation/snow/snow_1.png"),
                                                        &makeParticle<ParticleSnow>, {}, false, kParticleTypeForever,
                                                        40, {.h = 800, .w = screen.width, .rotation = 4, .scale = 1});
    if (emitter)
        emitter->start();
    hang(std::move(emitter), kSnowName);
}

void stopDropSnow() {
    destroyEmitter(kSnowName);
}

} // namespace effects::AnimationParticles
