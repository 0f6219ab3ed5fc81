#pragma once

#include "ui/image.h"
#include "ui/node.h"

namespace effects {

/// Plays the frames "NAME_1.png", "NAME_2.png", ... of an atlas a number of times. It shows only while it plays.
class animFrame : public ui::Node {
public:
    struct Options {
        core::Millis deltaTime{};
        int repeatTime = 1;
        core::Callback<void()> completeFunc{};
        bool autoRelease = true; ///< removes itself at the end
    };

    /// With a map that lacks the first frame it logs a line and stays empty.
    animFrame(std::string_view imgName, const core::AtlasMap& mapFile, Options options);

    /// From the first frame, also while it is playing.
    void play();

    /// Hides the frames and calls `completeFunc`.
    void stop();

private:
    void show(int tick);

    Options m_options;
    ui::Images* m_frames = nullptr;
    core::Timer m_anim;
};

} // namespace effects
