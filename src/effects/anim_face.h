#pragma once

#include "effects/animation_base.h"

namespace effects {

/// An animated face: it runs through its frames a number of times, rests on the last one, and goes.
///
///     room.add<AnimFace>().play({.faceName = std::bind_front(hall::faceFrameName, face), .num = config.imgCount});
class AnimFace : public AnimationBase {
public:
    static constexpr core::Size kSize{100, 100};
    static constexpr std::string_view kFrameMap = "room/chat/expression";

    struct Params {
        std::function<std::string(int frame)> faceName; ///< a name in `kFrameMap`, for frames 1 to `num`
        int num = 1;
        int playCount = 1;
        std::optional<core::Vec2> pos{}; ///< of the top left corner
        core::Callback<void()> onComplete{};
    };

    /// A face that lacks a frame shows nothing, and goes at once without completing.
    void play(const Params& params);
};

} // namespace effects
