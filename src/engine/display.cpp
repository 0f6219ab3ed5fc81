#include "engine/display.h"

#include "engine/engine.h"
#include "engine/renderer.h"

namespace engine {

Display::Display(const Options& options) : m_screen(options.screen), m_window(options) {}

void Display::paint(const Painter& painter) {
    m_window.makeCurrent();
    m_textures.sweep();
    m_painted.window = m_window.drawableSize();
    m_painted.batches.clear();
    m_painted.vertices.clear();
    const Affine view = m_window.view();
    Renderer renderer(m_painted, m_textures, m_screen, view, layoutScaleOf(m_screen) * view.a);
    painter(renderer);
    m_painted.textureRevision = m_textures.revision();
}

void Display::show(const Painter& painter) {
    paint(painter);
    if (!m_window.takeDamage() && m_painted == m_shown)
        return;
    m_device.draw(m_painted);
    m_window.present();
    m_shown = m_painted;
    ++m_framesDrawn;
}

Bitmap Display::capture(const Painter& painter) {
    paint(painter);
    m_device.draw(m_painted);
    return Device::readPixels(m_painted.window);
}

FrameStats Display::stats() const {
    FrameStats stats{.drawCalls = static_cast<int>(m_painted.batches.size()),
                     .textureBytes = m_textures.bytes(),
                     .framesDrawn = m_framesDrawn};
    for (std::size_t index = 1; index < m_painted.batches.size(); ++index)
        if (m_painted.batches[index].state.texture != m_painted.batches[index - 1].state.texture)
            ++stats.textureSwitches;
    return stats;
}

} // namespace engine
