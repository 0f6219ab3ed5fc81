/*
 * Plays one music track and up to 32 effects at once through SDL_mixer. Decoded sounds stay in two
 * caches keyed by file, so playing a file loads it only if it was not loaded before. Each playing
 * effect has a channel, and the caller's id is noted against that channel so that the effect can
 * be stopped by id later.
 */
#include "engine/mixer.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

template <class Sound, void (*release)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& file, auto load) {
        auto found = m_sounds.find(file);
        if (found == m_sounds.end()) {
            // A failed load is cached as null too, so it is logged once and not tried again until
            // the file is dropped.
            found = m_sounds.try_emplace(file, load(file.c_str()), release).first;
            if (!found->second)
                base::log::warn("cannot decode the sound {}: {}", file, Mix_GetError());
        }
        return found->second.get();
    }

    void drop(const std::string& file) { m_sounds.erase(file); }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> m_sounds;
};

/// Mix_LoadWAV leaves a file open when it is too short to be a sound.
Mix_Chunk* loadChunk(const char* path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), &SDL_RWclose);
    // The 0 leaves closing to the unique_ptr, whether or not the decoding works.
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

int levelOf(float volume) {
    // Rounded to the library's steps: 0.5 of 128 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

struct Mixer::Sounds {
    SoundCache<Mix_Music, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, Mix_FreeChunk> effects;
    std::string track;
};

std::unique_ptr<Mixer> Mixer::open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return std::unique_ptr<Mixer>(new Mixer);
    // The error is read before the subsystem is shut down.
    base::log::info("no sound: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() : m_sounds(std::make_unique<Sounds>()) {
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    // The sounds go first, since the library must still be open when they are freed.
    m_sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::loadMusic(const std::string& file) {
    m_sounds->tracks.get(file, Mix_LoadMUS);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    Mix_HaltMusic();
    m_sounds->track = file;
    if (Mix_Music* music = m_sounds->tracks.get(file, Mix_LoadMUS))
        Mix_PlayMusic(music, loop ? kForever : 1);
}

void Mixer::stopMusic(bool unload) {
    Mix_HaltMusic();
    // This drops the track last given to `playMusic`, which may differ from the last one loaded.
    if (unload)
        m_sounds->tracks.drop(m_sounds->track);
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::musicEnded() const {
    // Paused music still counts as playing; music that was halted or never started counts as
    // ended.
    return Mix_PlayingMusic() == 0;
}

void Mixer::setVolumes(float music, float effects) {
    Mix_VolumeMusic(levelOf(music));
    Mix_Volume(kAnyChannel, levelOf(effects));
}

void Mixer::loadEffect(const std::string& file) {
    m_sounds->effects.get(file, loadChunk);
}

void Mixer::unloadEffect(const std::string& file) {
    m_sounds->effects.drop(file);
}

void Mixer::playEffect(const std::string& file, bool loop, int id) {
    Mix_Chunk* effect = m_sounds->effects.get(file, loadChunk);
    // Here 0 repeats means once, whereas music takes 1 for that. With every channel taken the
    // result is -1, and the effect is skipped.
    const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0) : -1;
    if (channel >= 0)
        m_effectOnChannel.at(channel) = id;
}

void Mixer::stopEffect(int id) {
    // An id stays on its channel after the sound ends, until another effect takes the channel;
    // halting an idle channel does nothing. Effects that share an id all stop.
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_effectOnChannel[channel] == id)
            Mix_HaltChannel(channel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAnyChannel);
}

} // namespace engine
