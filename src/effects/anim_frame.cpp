/*
 * Collects numbered atlas frames on construction and steps through them on a timer that counts its
 * own calls, not the time gone by. show() turns that count into a frame or, after the last round,
 * ends the series through stop().
 */
#include "effects/anim_frame.h"

#include "core/image_source.h"
#include "core/logging.h"

#include <fmt/format.h>

namespace effects {

animFrame::animFrame(std::string_view imgName, const core::AtlasMap& mapFile, Options options)
    : m_options(std::move(options)) {
    std::vector<core::ImageSource> frames;
    // The search ends at the first gap: with frames 1, 2 and 4 in the atlas, two are played.
    while (std::optional<core::ImageSource> frame = mapFile.find(fmt::format("{}_{}.png", imgName, frames.size() + 1)))
        frames.push_back(std::move(*frame));
    if (frames.empty()) {
        core::printError("packFile is not a table {}", imgName);
        return;
    }
    m_frames = &add<ui::Images>(frames);
    m_frames->hide();
    setSize(m_frames->getSize());
}

void animFrame::play() {
    if (!m_frames)
        return;
    // A restart drops the running series without calling `completeFunc`.
    m_anim.reset();
    m_frames->setImageIndex(0);
    m_frames->show();
    m_anim = m_frames->every(m_options.deltaTime, [this, tick = 0]() mutable { show(++tick); });
}

void animFrame::stop() {
    m_anim.reset();
    if (m_frames)
        m_frames->hide();
    m_options.completeFunc();
}

void animFrame::show(int tick) {
    const int count = m_frames->getImageCount();
    // With 3 frames and `repeatTime` 2, ticks 1 to 5 show a frame and tick 6 ends the series.
    if (tick / count >= m_options.repeatTime) {
        stop();
        if (m_options.autoRelease)
            destroy();
        return;
    }
    m_frames->setImageIndex(tick % count);
}

} // namespace effects
