/*
 * Shows a list of pictures from the back, one a second, and squashes each as it appears.
 */
#include "table/widgets/countdown.h"

namespace table {

namespace {

constexpr core::Size kSize{400, 200};
constexpr int kSquashSlot = 1;
constexpr core::Millis kSquashStep = 100ms;

/// The picture's height as it lands, one step to the next.
constexpr double kSquashHeights[] = {1, 0.2, 1, 0.95, 1};

} // namespace

Countdown::Countdown(std::vector<std::string> paths, core::Callback<void(int)> onSecond)
    : m_paths(std::move(paths)), m_onSecond(std::move(onSecond)) {
    setSize(kSize);
    m_picture.setName("img_count");
    m_picture.setAlign(core::kAlignCenter);
    showPicture();
    m_clock = every(1s, [this] { tick(); });
}

void Countdown::tick() {
    // With three pictures the last shows at once, and the ticks report 2, 1 and 0.
    if (!m_paths.empty())
        m_paths.pop_back();
    if (m_paths.empty())
        m_clock.reset();
    showPicture();
    m_onSecond(static_cast<int>(m_paths.size()));
}

void Countdown::showPicture() {
    // At the end the picture shown last stays up.
    if (m_paths.empty())
        return;
    m_picture.setFile(m_paths.back());
    m_picture.setSize(m_picture.getResSize());
    squash(1);
}

void Countdown::squash(std::size_t step) {
    // Four steps of 100 ms, each starting the next when it ends, so a squash is over before the
    // next tick.
    if (step == std::size(kSquashHeights))
        return;
    // The pivot is the middle of the bottom edge, so the picture's foot stays put.
    const core::Size size = m_picture.getSize();
    m_picture
        .addPropScale(kSquashSlot, {.duration = kSquashStep,
                                    .from = {1, kSquashHeights[step - 1]},
                                    .to = {1, kSquashHeights[step]},
                                    .pivot = core::Vec2{size.width / 2, size.height}})
        .setEvent({*this, [this, step] { squash(step + 1); }});
}

} // namespace table
