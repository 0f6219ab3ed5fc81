/*
 * Names the table's sounds and music as compile-time constants, without a file extension.
 */
#pragma once

#include <string_view>

namespace dummy::AUDIO {

inline constexpr std::string_view EFFECT_KNOCK = "dummy/knock";
inline constexpr std::string_view EFFECT_DIS_CARD = "dummy/dis_card";
inline constexpr std::string_view EFFECT_IN_CARD = "dummy/in_card";
inline constexpr std::string_view EFFECT_MAKEUP = "dummy/make_up";
// PraiseAnim plays this for each bonus token and DerogativeAnim plays the next one for each
// penalty, so a token that scores +2 sounds like one that scores +50.
inline constexpr std::string_view EFFECT_FLOWER_ADD = "dummy/+50";
inline constexpr std::string_view EFFECT_FLOWER_SUB = "dummy/-50";
inline constexpr std::string_view EFFECT_DEAL_CARD = "dummy/deal_card";
inline constexpr std::string_view EFFECT_CURRENT = "dummy/current";
inline constexpr std::string_view MUSIC_BGM = "dummy/bgm";
inline constexpr std::string_view TIME_WARNING = "dummy/time_warning";
inline constexpr std::string_view GAME_START_TIMER = "dummy/game_start_timer";

} // namespace dummy::AUDIO
