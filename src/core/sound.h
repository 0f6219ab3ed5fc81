#pragma once

#include <string_view>

/// The one way to the engine's audio: one music track and any number of effects, by file name. Volumes run from 0 to 1.
namespace core::Sound {

/// Names a playing effect; 0 names none.
using EffectId = int;

void preloadMusic(std::string_view file);
void playMusic(std::string_view file, bool loop = false);
void stopMusic(bool unload = false);
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
float getMusicVolume();
float getMusicMaxVolume();
void setMusicVolume(float volume);

void preloadEffect(std::string_view file);
void unloadEffect(std::string_view file);
EffectId playEffect(std::string_view file, bool loop = false);
void stopEffect(EffectId id = 0);
float getEffectVolume();
float getEffectMaxVolume();
void setEffectVolume(float volume);

} // namespace core::Sound
