/*
 * Plays music and effects through a mixer that is opened only when a sound is first wanted. What
 * was asked for, such as the track, the pause and the volumes, is kept here as well, so the calls
 * work and give sensible answers with no mixer at all. File names pass through locate() before
 * anything is loaded or played.
 */
#include "engine/audio.h"

#include "base/log.h"
#include "engine/mixer.h"
#include "engine/paths.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kMostRecorded = 4096;

// NaN fails the comparison too and so becomes 0, like a negative volume.
float validVolume(float volume) {
    return volume > 0 ? std::min(volume, Audio::kMaxVolume) : 0;
}

} // namespace

Audio::Audio(const Paths& paths, Output output) : m_paths(paths), m_output(output) {}

Audio::~Audio() = default;

void Audio::preloadMusic(std::string_view file) {
    if (const std::string path = locate(file); !path.empty() && mixer())
        m_mixer->loadMusic(path);
}

void Audio::playMusic(std::string_view file, bool loop) {
    record(file);
    const std::string path = locate(file);
    // A missing track still silences the one before it, so the old music does not run on under a
    // new scene.
    if (path.empty())
        return stopMusic();
    m_music = file;
    m_musicPaused = false;
    if (mixer())
        m_mixer->playMusic(path, loop);
}

void Audio::stopMusic(bool unload) {
    m_music.clear();
    if (m_mixer)
        m_mixer->stopMusic(unload);
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_mixer)
        m_mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_mixer)
        m_mixer->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const {
    // Without a mixer nothing reports the end of a track, so it counts as playing until it is
    // stopped or paused.
    return !m_music.empty() && !m_musicPaused && !(m_mixer && m_mixer->musicEnded());
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = validVolume(volume);
    if (m_mixer)
        m_mixer->setVolumes(m_musicVolume, m_effectVolume);
}

void Audio::preloadEffect(std::string_view file) {
    if (const std::string path = locate(file); !path.empty() && mixer())
        m_mixer->loadEffect(path);
}

void Audio::unloadEffect(std::string_view file) {
    // Asks the paths directly: dropping an effect should neither warn about a missing file nor
    // open the device.
    if (const auto path = m_paths.findAudio(file); path && m_mixer)
        m_mixer->unloadEffect(*path);
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    record(file);
    const std::string path = locate(file);
    if (path.empty())
        return 0;
    // The number goes up even without a mixer, so 0 is left to mean a missing file, and
    // stopEffect() ignores it.
    ++m_lastEffect;
    if (mixer())
        m_mixer->playEffect(path, loop, m_lastEffect);
    return m_lastEffect;
}

void Audio::stopEffect(EffectId id) {
    if (m_mixer && id != 0)
        m_mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (m_mixer)
        m_mixer->stopAllEffects();
}

void Audio::setEffectVolume(float volume) {
    m_effectVolume = validVolume(volume);
    if (m_mixer)
        m_mixer->setVolumes(m_musicVolume, m_effectVolume);
}

std::string Audio::locate(std::string_view file) {
    const auto path = m_paths.findAudio(file);
    // emplace() reports true only for a new name, so a missing file is logged once.
    if (!path && m_missing.emplace(file).second)
        base::log::warn("missing sound \"{}\"", file);
    return path.value_or("");
}

void Audio::record(std::string_view file) {
    if (m_output != Output::Recorded)
        return;
    // Drops the oldest 2048 names in one go, so the shift of the rest is paid rarely and not on
    // each sound.
    if (m_played.size() == kMostRecorded)
        m_played.erase(m_played.begin(), m_played.begin() + kMostRecorded / 2);
    m_played.emplace_back(file);
}

Mixer* Audio::mixer() {
    // Opening the device takes a while, so it waits until the first picture is up and something wants to sound.
    if (m_output == Output::Device && !std::exchange(m_deviceTried, true)) {
        // The flag is already set here, so a device that fails to open is not tried again. Volumes
        // chosen earlier are handed over now.
        m_mixer = Mixer::open();
        if (m_mixer)
            m_mixer->setVolumes(m_musicVolume, m_effectVolume);
    }
    return m_mixer.get();
}

} // namespace engine
