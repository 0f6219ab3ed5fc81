/*
 * Names the room's sound effects and its music by key; as inline constants they can be included
 * from several source files without clashing definitions.
 */
#pragma once

#include <string_view>

namespace slave::AUDIO {

inline constexpr std::string_view OUT_CARD = "zarn/out_card";
inline constexpr std::string_view TIME_WARNING = "zarn/time_warning";
inline constexpr std::string_view TURN = "zarn/turn";
inline constexpr std::string_view CHANGE_HIGHT = "zarn/change_hight";
inline constexpr std::string_view CHANGE_LOW = "zarn/change_low";
inline constexpr std::string_view TRIBUTE = "zarn/tribute";
inline constexpr std::string_view LARGESS = "zarn/largess";
// TributePanel plays this at each second it counts off, the one that reaches zero included.
inline constexpr std::string_view TRIBUTE_LARGESS_TIMER = "zarn/tribute_largess_timer";
inline constexpr std::string_view KING_TO_SLAVE = "zarn/king_to_slave";
inline constexpr std::string_view GAME_START_TIMER = "zarn/game_start_timer";
inline constexpr std::string_view TIMES = "zarn/times";
inline constexpr std::string_view BACKGROUND = "zarn/background"; ///< the table's music, looped

} // namespace slave::AUDIO
