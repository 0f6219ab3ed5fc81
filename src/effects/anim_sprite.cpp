/*
 * Turns a list of frame names into one set of pictures and lets a timer pick which of them shows.
 * Both ways of playing assign the same `m_timer`, so the later call replaces the earlier one.
 */
#include "effects/anim_sprite.h"

#include "core/image_source.h"
#include "core/runtime.h"

#include <stdexcept>

namespace effects {

namespace {

std::vector<core::ImageSource> framesOf(const core::AtlasMap& pintu, const std::vector<std::string>& path) {
    if (path.empty())
        throw std::invalid_argument("a sprite needs at least one frame");
    std::vector<core::ImageSource> frames;
    frames.reserve(path.size());
    for (const std::string& name : path)
        frames.push_back(pintu[name]);
    return frames;
}

} // namespace

AnimSprite::AnimSprite(const core::AtlasMap& pintu, const std::vector<std::string>& path, core::Millis deltaTime)
    : m_sprite(add<ui::Images>(framesOf(pintu, path))), m_deltaTime(deltaTime) {
    setSize(m_sprite.getSize());
}

AnimSprite& AnimSprite::play() {
    // `next` is the 1-based number of the frame to show, so the first tick shows index 0; with 4
    // frames, 5 wraps to 1.
    m_timer = every(m_deltaTime, [this, next = 1]() mutable {
        if (next > m_sprite.getImageCount())
            next = 1;
        m_sprite.setImageIndex(next - 1);
        ++next;
    });
    return *this;
}

AnimSprite& AnimSprite::playTimeList(std::vector<core::Millis> timeList, core::Callback<void()> callback) {
    const core::Millis start = core::runtime().now();
    m_timer = every(m_deltaTime,
                    [this, start, timeList = std::move(timeList), callback = std::move(callback), mark = 0]() mutable {
                        if (mark >= std::ssize(timeList)) {
                            // Resetting the timer destroys this lambda and what it holds.
                            core::Callback<void()> done = std::move(callback);
                            // The timer goes before the callback runs, so a callback that starts
                            // the sprite again keeps its new timer.
                            m_timer.reset();
                            done();
                            return;
                        }
                        // With more times than frames the last one stays: with 3 frames and 5
                        // times, marks 2 to 4 all show index 2.
                        m_sprite.setImageIndex(std::min(mark, m_sprite.getImageCount() - 1));
                        // Times count from the start, not from one another, and a tick passes at
                        // most one of them, however late it comes.
                        if (core::runtime().now() - start >= timeList[mark])
                            ++mark;
                    });
    return *this;
}

} // namespace effects
