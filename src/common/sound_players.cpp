/*
 * Turns short names into paths and hands them to `core::Sound`. Both players go through `use`,
 * which notes the name before the sound is loaded or played, and the effect player later works
 * through those notes to unload.
 */
#include "common/sound_players.h"

#include "core/runtime.h"
#include "engine/engine.h"

namespace common {

// The platform is read once, here, so the engine must exist before the first player is made.
GameSound::GameSound() {
    if (core::runtime().engine().platform() == engine::Platform::Android)
        setPathPrefixAndExtName("ogg/", ".ogg");
    else
        setPathPrefixAndExtName("mp3/", ".mp3");
}

void GameSound::setPathPrefixAndExtName(std::string prefix, std::string extName) {
    m_prefix = std::move(prefix);
    m_extName = std::move(extName);
}

std::string GameSound::getPath(std::string_view name) const {
    return name.empty() ? std::string() : std::string(m_prefix).append(name).append(m_extName);
}

std::string GameSound::use(std::string_view name) {
    m_loadedSounds.emplace(name);
    return getPath(name);
}

void GameMusic::preload(std::string_view name) {
    if (!name.empty())
        core::Sound::preloadMusic(use(name));
}

void GameMusic::play(std::string_view name, bool loop) {
    if (!name.empty())
        core::Sound::playMusic(use(name), loop);
}

void GameMusic::dtor() {
    // Music is stopped with unloading asked for before the base class ends its own part.
    stop(true);
    GameSound::dtor();
}

void GameEffect::preload(std::string_view name) {
    if (!name.empty())
        core::Sound::preloadEffect(use(name));
}

core::Sound::EffectId GameEffect::play(std::string_view name, bool loop) {
    return name.empty() ? 0 : core::Sound::playEffect(use(name), loop);
}

void GameEffect::unload(std::string_view name) {
    core::Sound::unloadEffect(getPath(name));
    m_loadedSounds.erase(std::string(name));
}

void GameEffect::unloadAll() {
    // The set is emptied before the first unload, so a second call finds nothing left to do.
    for (const std::string& name : std::exchange(m_loadedSounds, {}))
        core::Sound::unloadEffect(getPath(name));
}

void GameEffect::dtor() {
    unloadAll();
    GameSound::dtor();
}

} // namespace common
