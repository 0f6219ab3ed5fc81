#pragma once

#include "base/time.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

/// How an animated face plays.
struct FaceConfig {
    int imgCount = 0;
    int playCount = 0;
    base::Millis ms{}; ///< One pass through the frames.
};

inline constexpr int kFaceCount = 27;

/// The atlas maps of the faces' buttons and of their frames.
inline constexpr std::string_view kFaceButtonMap = "room/chat/faceq_res";
inline constexpr std::string_view kFaceFrameMap = "room/chat/expression";

/// The faces that the chat popup offers, in its order. A slot sends its own number.
inline constexpr std::array kFaceSlots{1, 11, 3, 4, 17, 15, 14, 19, 6, 7, 16, 2, 21, 9, 20, 5, 13, 10, 12, 18, 8};
inline constexpr int kFaceSlotsInRow = 4;

/// Faces count from 1. Absent for any other number, which another player may well send.
std::optional<FaceConfig> faceConfig(int face);

/// A slot's frame in the buttons' map.
std::string faceButtonName(int slot);

/// A frame, from 1, in the frames' map.
std::string faceFrameName(int face, int frame);

// The number of the voice "chat_common_N" that goes with a received phrase; absent for any other text.
std::optional<int> hiloPhraseSound(std::string_view phrase);
std::optional<int> mixedTenPhraseSound(std::string_view phrase);

} // namespace hall
