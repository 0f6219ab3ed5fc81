#pragma once

#include "engine/engine.h"
#include "engine/gl/device.h"
#include "engine/gl/texture_store.h"
#include "engine/window.h"

#include <chrono>
#include <functional>

namespace engine {

struct FrameStats;
class Renderer;

/// Turns painting into pixels in a window, and leaves the window alone while nothing changes.
class Display {
public:
    using Painter = std::function<void(Renderer&)>;

    explicit Display(const Options& options);

    Window& window() { return m_window; }

    void show(const Painter& painter);
    Bitmap capture(const Painter& painter);
    FrameStats stats() const;

private:
    void paint(const Painter& painter);

    PixelSize m_screen;
    Window m_window;
    Device m_device;
    TextureStore m_textures;
    DrawList m_painted;
    DrawList m_shown;
    FrameStats m_counts; ///< of the frame painted last
    std::uint64_t m_framesDrawn = 0;
    std::chrono::nanoseconds m_paintTime{};
    std::chrono::nanoseconds m_drawTime{};
};

} // namespace engine
