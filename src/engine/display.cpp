#include "engine/display.h"

#include "engine/engine.h"
#include "engine/renderer.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

Display::Display(const Options& options) : m_screen(options.screen), m_window(options) {}

void Display::paint(const Painter& painter) {
    const auto start = Clock::now();
    m_window.makeCurrent();
    m_textures.sweep();
    m_painted.window = m_window.drawableSize();
    m_painted.batches.clear();
    m_painted.vertices.clear();
    const Affine view = m_window.view();
    Renderer renderer(m_painted, m_textures, m_screen, view, layoutScaleOf(m_screen) * view.a);
    painter(renderer);
    m_painted.textureRevision = m_textures.revision();
    m_counts = {.drawCalls = static_cast<int>(m_painted.batches.size()), .vertices = m_painted.vertices.size()};
    for (std::size_t index = 1; index < m_painted.batches.size(); ++index)
        if (m_painted.batches[index].state.texture != m_painted.batches[index - 1].state.texture)
            ++m_counts.textureSwitches;
    m_paintTime = Clock::now() - start;
    m_drawTime = {};
}

void Display::show(const Painter& painter) {
    paint(painter);
    if (!m_window.takeDamage() && m_painted == m_shown)
        return;
    const auto start = Clock::now();
    m_device.draw(m_painted);
    m_window.present();
    m_drawTime = Clock::now() - start;
    // The next frame is painted over the old one's arrays, which keep their room.
    std::swap(m_shown, m_painted);
    ++m_framesDrawn;
}

Bitmap Display::capture(const Painter& painter) {
    paint(painter);
    const auto start = Clock::now();
    m_device.draw(m_painted);
    Bitmap pixels = Device::readPixels(m_painted.window);
    m_drawTime = Clock::now() - start;
    return pixels;
}

FrameStats Display::stats() const {
    FrameStats stats{.drawCalls = m_counts.drawCalls,
                     .textureSwitches = m_counts.textureSwitches,
                     .vertices = m_counts.vertices,
                     .textureBytes = m_textures.bytes(),
                     .framesDrawn = m_framesDrawn,
                     .paintTime = m_paintTime,
                     .drawTime = m_drawTime};
    return stats;
}

} // namespace engine
