/*
 * Looks up all frames before it draws one, then lets the clock ticks of countTicks() choose the
 * frame and the end.
 */
#include "effects/anim_face.h"

#include "core/image_source.h"
#include "ui/image.h"

namespace effects {

namespace {

constexpr core::Millis kFramePeriod = 120ms;
/// The last frame rests this many periods before the face goes.
constexpr int kRestTicks = 4;

} // namespace

void AnimFace::play(const Params& params) {
    reload(params.pos);
    std::vector<core::ImageSource> frames;
    const core::AtlasMap& map = core::atlas(kFrameMap);
    for (int frame = 1; frame <= params.num; ++frame) {
        // An unset `faceName` counts as a missing frame.
        std::optional<core::ImageSource> found = params.faceName ? map.find(params.faceName(frame)) : std::nullopt;
        if (!found) {
            release();
            return;
        }
        frames.push_back(std::move(*found));
    }
    if (frames.empty()) {
        release();
        return;
    }
    auto& drawing = add<ui::Images>(frames);
    drawing.setSize(kSize);
    const int num = params.num;
    // A `playCount` below 1 still plays once. With 3 frames played twice the total is 6: ticks 1
    // to 5 show indexes 1, 2, 0, 1, 2, and tick 10 ends the face.
    const int total = std::max(1, params.playCount) * num;
    countTicks(kFramePeriod, [this, &drawing, num, total, onComplete = params.onComplete](int tick) {
        if (tick >= total + kRestTicks) {
            stop();
            onComplete();
            release();
        } else if (tick <= total - 1) {
            drawing.setImageIndex(tick % num);
        }
    });
}

} // namespace effects
