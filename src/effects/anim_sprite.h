#pragma once

#include "ui/image.h"
#include "ui/node.h"

namespace effects {

/// Shows a list of atlas frames in one place, in an endless cycle or once against a list of times. It has the size of
/// the first frame, and lives until its owner destroys it. Starting either way of playing ends the other.
class AnimSprite : public ui::Node {
public:
    /// `path` names the frames in playing order; a name may repeat. An empty list or a missing frame throws.
    AnimSprite(const core::AtlasMap& pintu, const std::vector<std::string>& path, core::Millis deltaTime = 5ms);

    ui::Image& getSprite() const { return m_sprite; }

    /// A frame each `deltaTime`, for ever.
    AnimSprite& play();

    /// Frame i stays until `timeList[i]` after this call. `callback` comes one `deltaTime` after the last time.
    AnimSprite& playTimeList(std::vector<core::Millis> timeList, core::Callback<void()> callback = {});

private:
    ui::Images& m_sprite;
    core::Millis m_deltaTime;
    core::Timer m_timer;
};

} // namespace effects
