/*
 * Gives the short names of sounds, music in one namespace and effects in another, as compile-time
 * views of string literals, so a view may be kept for the whole run. A name is not a path:
 * `GameSound::getPath` puts a folder before it and an extension after it, so "hall" becomes
 * "ogg/hall.ogg" on Android and "mp3/hall.mp3" elsewhere. One spelling therefore has to serve both
 * sets of files. The values follow no single scheme, so use the constant and do not derive a value
 * from its name.
 */
#pragma once

#include <string_view>

namespace common::Music {

constexpr std::string_view AudioHallBack = "hall";
constexpr std::string_view AudioGameBack = "game";
constexpr std::string_view AudioGame3hBack = "game3h";

} // namespace common::Music

namespace common::Effects {

// The table, the dice and the bets.
constexpr std::string_view AudioCall = "audio_call";
constexpr std::string_view AudioButtonClick = "audio_button_click";
constexpr std::string_view AudioDiceClose = "audio_diceclose";
constexpr std::string_view AudioDiceDrop = "audio_dicedrop";
constexpr std::string_view AudioDiceMove = "audio_dicemove";
constexpr std::string_view AudioDiceShake = "audio_diceshake";
constexpr std::string_view AudioBeginBet = "audio_beginbet";
constexpr std::string_view AudioEndBet = "audio_endbet";
constexpr std::string_view AudioDiceOpen = "audio_diceopen";
constexpr std::string_view AudioTimeWarning = "audio_timewarning";
constexpr std::string_view AudioWin = "audio_win";
// The value is not the constant's name in lower case: the path is built from "audio_chipdropping".
constexpr std::string_view AudioChipDrop = "audio_chipdropping";
constexpr std::string_view AudioChipMove = "audio_chipmove";
// Has no "audio_" in front, unlike the rest of this group, so that prefix cannot be added by
// shared code.
constexpr std::string_view AudioLose = "lose";
constexpr std::string_view AudioGetGold = "audio_get_gold";

// Props thrown between players.
constexpr std::string_view AudioBomb = "Bomb";
constexpr std::string_view AudioDog = "Dog";
constexpr std::string_view AudioFlower = "Flower";
constexpr std::string_view AudioHammer = "Hammer";
constexpr std::string_view AudioPourWater = "PourWater";
constexpr std::string_view AudioToast = "Toast";
constexpr std::string_view AudioTomato = "Tomato";
constexpr std::string_view AudioKiss = "Kiss";
// The spelling is part of the path; a change here alone would make `getPath` name another file.
constexpr std::string_view AudioTissure = "tissure";
constexpr std::string_view AudioEgg = "Egg";
// This and "pumpkin" are in lower case while "Bomb" and "Egg" have a capital, which matters
// wherever file names are case-sensitive.
constexpr std::string_view AudioGhost = "ghost";
constexpr std::string_view AudioPumpkin = "pumpkin";

// The older throws: each has a sound as it is picked up, one in flight and one as it lands.
constexpr std::string_view PropRock1 = "PropRock1";
constexpr std::string_view PropRock2 = "PropRock2";
constexpr std::string_view PropRock3 = "PropRock3";
// A separate name from "Bomb" above; the digit belongs to the name and runs from 1 to 3 in each
// set.
constexpr std::string_view PropBomb1 = "PropBomb1";
constexpr std::string_view PropBomb2 = "PropBomb2";
constexpr std::string_view PropBomb3 = "PropBomb3";
constexpr std::string_view PropEgg1 = "PropEgg1";
constexpr std::string_view PropEgg2 = "PropEgg2";
constexpr std::string_view PropEgg3 = "PropEgg3";
constexpr std::string_view PropCheer1 = "PropCheer1";
constexpr std::string_view PropCheer2 = "PropCheer2";
constexpr std::string_view PropCheer3 = "PropCheer3";
constexpr std::string_view PropRose1 = "PropRose1";
constexpr std::string_view PropRose2 = "PropRose2";
constexpr std::string_view PropRose3 = "PropRose3";

// Quick phrases.
constexpr std::string_view AudioChatCommon1 = "chat_common_1";
// The number has no leading zero: phrase 2 is "chat_common_2" and phrase 10 is "chat_common_10".
constexpr std::string_view AudioChatCommon2 = "chat_common_2";
constexpr std::string_view AudioChatCommon3 = "chat_common_3";
constexpr std::string_view AudioChatCommon4 = "chat_common_4";
constexpr std::string_view AudioChatCommon5 = "chat_common_5";
constexpr std::string_view AudioChatCommon6 = "chat_common_6";
constexpr std::string_view AudioChatCommon7 = "chat_common_7";
constexpr std::string_view AudioChatCommon8 = "chat_common_8";
constexpr std::string_view AudioChatCommon9 = "chat_common_9";
constexpr std::string_view AudioChatCommon10 = "chat_common_10";
constexpr std::string_view AudioChatCommon11 = "chat_common_11";
constexpr std::string_view AudioChatCommon12 = "chat_common_12";
constexpr std::string_view AudioChatCommon13 = "chat_common_13";
constexpr std::string_view AudioChatCommon14 = "chat_common_14";
constexpr std::string_view AudioChatCommon15 = "chat_common_15";
// From here the value repeats the constant's name, and the count starts again at 1 and does not go
// on from 15.
constexpr std::string_view AudioChatMakhos1 = "AudioChatMakhos1";
constexpr std::string_view AudioChatMakhos2 = "AudioChatMakhos2";
constexpr std::string_view AudioChatMakhos3 = "AudioChatMakhos3";
constexpr std::string_view AudioChatMakhos4 = "AudioChatMakhos4";

// Mixed Ten.
constexpr std::string_view AudioMTWin = "mixedTen_win";
constexpr std::string_view AudioMTLose = "mixedTen_lose";
// Not every value in this group starts with "mixedTen_", so the prefix cannot be used to pick the
// group out.
constexpr std::string_view AudioEvertCard = "evert_card";
constexpr std::string_view AudioGetChip = "mixedTen_getChip";
constexpr std::string_view AudioSelectCard = "selectCard";
constexpr std::string_view AudioOutCard = "outCard";
constexpr std::string_view AudioCurrentPlayer = "mixedTen_current";

} // namespace common::Effects
