#pragma once

#include "legacy/hall/room_sound/room_setting.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace legacy {

/// One voice's calls: a sound name ("ManPeng", "WomanCard17") to its file, or to the variants of one sound.
using VoiceTable = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The calls of a voice. Mandarin calls every tile and claim and says the quick phrases; a dialect calls its claims.
VoiceTable voiceTableOf(SoundType type);

// The sound names of the calls, for a speaker of that sex (0 a man). A claim is named by its exact value.
std::string outCardSoundName(int card, int sex);
std::optional<std::string> operateSoundName(int opValue, int sex);
/// Of a phrase of the quick-chat list; none for a text that the list lacks.
std::optional<std::string> chatSoundName(const std::string& chatInfo, int sex);

// They play the call in the chosen voice: one of the variants at random, nothing for a name the voice lacks.
void playOutCardSound(int card, int sex);
void playOperateSound(int opValue, int sex);
/// A phrase's call must be a single file.
void playChatSound(const std::string& chatInfo, int sex);

/// Full paths of sound files, as the engine finds them under their ogg names; each name once.
using SoundFiles = std::vector<std::string>;
/// The files of a sound by voice, in the order that the table gives them.
using VoiceFiles = std::vector<std::pair<SoundType, SoundFiles>>;
using FullEffectEntry = std::variant<std::string, std::vector<VoiceFiles>>;
using MutiEffectEntry = std::variant<std::string, std::vector<SoundFiles>>;

/// A dialect's files count only while its pack is usable; one that is not ends the walk of that table.
std::vector<std::string> getFullEffectPath(const std::vector<FullEffectEntry>& fileMap);
std::vector<std::string> getMutiEffectPath(const std::vector<MutiEffectEntry>& fileMap);

} // namespace legacy
