/*
 * Puts two players, one for music and one for effects, in front of the static functions of
 * `core::Sound`. Names pass through the shared base class, which builds the path and keeps the set
 * of used names, while volume, pause and stop are passed straight on. Callers reach the players as
 * services through the two functions at the end.
 */
#pragma once

#include "common/sound_names.h"
#include "core/service.h"
#include "core/sound.h"

#include <set>
#include <string>

namespace common {

/// Turns short sound names, such as "hall" or "dummy/bgm", into the platform's files. An empty name plays nothing.
class GameSound : public core::Object {
public:
    // Call it before any sound is loaded: only names are kept, and unloading builds the path again
    // from these values.
    void setPathPrefixAndExtName(std::string prefix, std::string extName);
    std::string getPath(std::string_view name) const;

    /// Whether the name has been preloaded or played.
    bool isLoaded(std::string_view name) const { return m_loadedSounds.contains(name); }

protected:
    GameSound();

    /// Notes the name as loaded, and gives its path.
    std::string use(std::string_view name);

    // Holds names without folder or extension. `std::less<>` lets a view be looked up without
    // making a string. `GameMusic` takes no name out again, not even after `stop(true)`.
    std::set<std::string, std::less<>> m_loadedSounds;

private:
    std::string m_prefix;
    std::string m_extName;
};

class GameMusic : public GameSound {
public:
    void preload(std::string_view name);
    void play(std::string_view name, bool loop = false);
    void stop(bool doUnload = false) { core::Sound::stopMusic(doUnload); }
    void pause() { core::Sound::pauseMusic(); }
    void resume() { core::Sound::resumeMusic(); }
    bool isPlaying() const { return core::Sound::isMusicPlaying(); }

    void setVolume(float volume) { core::Sound::setMusicVolume(volume); }
    float getVolume() const { return core::Sound::getMusicVolume(); }
    float getMaxVolume() const { return core::Sound::getMusicMaxVolume(); }

private:
    void dtor() override;
};

class GameEffect : public GameSound {
public:
    void preload(std::string_view name);
    // Gives the id that `stop` takes, or 0 for an empty name.
    core::Sound::EffectId play(std::string_view name, bool loop = false);
    void stop(core::Sound::EffectId id = 0) { core::Sound::stopEffect(id); }
    void unload(std::string_view name);
    void unloadAll();

    void setVolume(float volume) { core::Sound::setEffectVolume(volume); }
    float getVolume() const { return core::Sound::getEffectVolume(); }
    float getMaxVolume() const { return core::Sound::getEffectMaxVolume(); }

private:
    void dtor() override;
};

inline GameMusic& kMusicPlayer() {
    return core::service<GameMusic>();
}

inline GameEffect& kEffectPlayer() {
    return core::service<GameEffect>();
}

} // namespace common
