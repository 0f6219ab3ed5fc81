/*
 * Passes music and effect calls on to the engine's audio and keeps no state of its own. Apart from
 * the two maximum volumes, each function reaches it through audio(), so it needs a run in
 * progress.
 */
#include "core/sound.h"

#include "core/runtime.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace core::Sound {

namespace {

// Looked up on each call, so no reference is kept from one run to the next; runtime() throws when
// there is none.
engine::Audio& audio() {
    return runtime().engine().audio();
}

} // namespace

void preloadMusic(std::string_view file) {
    audio().preloadMusic(file);
}

void playMusic(std::string_view file, bool loop) {
    audio().playMusic(file, loop);
}

void stopMusic(bool unload) {
    audio().stopMusic(unload);
}

void pauseMusic() {
    audio().pauseMusic();
}

void resumeMusic() {
    audio().resumeMusic();
}

bool isMusicPlaying() {
    return audio().isMusicPlaying();
}

float getMusicVolume() {
    return audio().getMusicVolume();
}

// A constant, so it can be read without a run.
float getMusicMaxVolume() {
    return engine::Audio::kMaxVolume;
}

void setMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}

void preloadEffect(std::string_view file) {
    audio().preloadEffect(file);
}

void unloadEffect(std::string_view file) {
    audio().unloadEffect(file);
}

EffectId playEffect(std::string_view file, bool loop) {
    return audio().playEffect(file, loop);
}

void stopEffect(EffectId id) {
    audio().stopEffect(id);
}

float getEffectVolume() {
    return audio().getEffectVolume();
}

float getEffectMaxVolume() {
    return engine::Audio::kMaxVolume;
}

void setEffectVolume(float volume) {
    audio().setEffectVolume(volume);
}

} // namespace core::Sound
