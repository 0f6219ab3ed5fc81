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
///
/// A frame is drawn into a picture kept from the last one, and only where the two frames' drawing lists differ
/// (`damageBetween`): the window's own, where presenting leaves it as it was, or one beside it that then replaces the
/// window's. So whatever a drawing changes, by whatever means, is
/// drawn again, and nothing else. `Options::wholeFrames` draws every frame whole, straight into the window.
class Display {
public:
    using Painter = std::function<void(Renderer&)>;

    explicit Display(const Options& options);

    Window& window() { return m_window; }

    void show(const Painter& painter);

    /// Makes a picture's texture now, between frames, for the density it will be drawn at, so that the frame that first
    /// draws it has nothing to upload.
    void prepare(const Picture& picture, float wantedDensity);

    /// The frame as it would be shown.
    Bitmap capture(const Painter& painter);

    /// The frame drawn whole, whatever the kept picture holds, which it leaves alone.
    Bitmap captureWhole(const Painter& painter);

    /// What `painter` draws, in screen pixels, over a clear picture of `size` pixels, which neither the window nor
    /// the kept picture notices.
    Bitmap drawPicture(const Painter& painter, PixelSize size);

    FrameStats stats() const;

    /// Keeps the last frame in a picture beside the window, as for a driver whose presenting leaves a picture of its
    /// own behind, whatever presenting here does. Before the first frame.
    void keepBesideWindow();

    /// The window's own picture, as it was last presented.
    Bitmap shown();

private:
    void paint(const Painter& painter);

    void probeOnce();

    /// Brings the kept picture up to the frame painted last. False when that changed no pixel.
    bool drawKept(bool whole);

    PixelSize m_screen;
    Window m_window;
    Device m_device;
    TextureStore m_textures;
    bool m_wholeFrames;
    DrawList m_painted;
    DrawList m_shown;                     ///< what the window, or the kept picture, shows
    bool m_probed = false;                ///< whether presenting is known to keep the window's picture
    bool m_kept = false;                  ///< whether the kept picture holds `m_shown`
    bool m_stale = false;                 ///< the window lags behind the kept picture
    std::vector<TextureUpload> m_uploads; ///< since the kept picture was drawn
    std::size_t m_pixelsDrawn = 0;
    int m_uploadsPainted = 0; ///< by the frame painted last
    FrameStats m_counts;      ///< of the frame painted last
    std::uint64_t m_framesDrawn = 0;
    std::chrono::nanoseconds m_paintTime{};
    std::chrono::nanoseconds m_drawTime{};
};

} // namespace engine
