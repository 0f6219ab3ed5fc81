#pragma once

#include <string_view>

// Hi-Lo's own effects, played by the hall's effect player beside the hall's.
namespace hilo::AUDIO {

inline constexpr std::string_view AudioShake = "hilo/hilo_shake";
inline constexpr std::string_view AudioOpen = "hilo/hilo_open";
inline constexpr std::string_view AudioMove = "hilo/hilo_move";

} // namespace hilo::AUDIO
