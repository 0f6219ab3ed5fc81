/*
 * Records each frame as a drawing list, compares it with the list shown last and sends the device
 * just the regions that differ. `paint` fills `m_painted`, `drawKept` brings the kept picture up
 * to it, and a swap then makes it `m_shown`, the base of the next comparison. Texture uploads
 * gather in `m_uploads` from every path that may cause them until a frame is drawn, because they
 * can change pixels where the lists agree.
 */
#include "engine/display.h"

#include "engine/engine.h"
#include "engine/gl/damage.h"
#include "engine/renderer.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

std::size_t areaOf(const Rect& rect) {
    return static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
}

} // namespace

Display::Display(const Options& options)
    : m_screen(options.screen), m_window(options), m_wholeFrames(options.wholeFrames) {}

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
    // Read after the painter has run, so that what painting did to the textures counts towards
    // this frame.
    m_painted.textureRevision = m_textures.revision();
    const std::vector<TextureUpload> uploads = m_textures.takeUploads();
    m_uploadsPainted = static_cast<int>(uploads.size());
    // Appended, not assigned: a frame may be painted without being drawn, and its uploads must
    // still reach the next comparison.
    m_uploads.insert(m_uploads.end(), uploads.begin(), uploads.end());
    m_counts = {.drawCalls = static_cast<int>(m_painted.batches.size()), .vertices = m_painted.vertices.size()};
    // Neighbours are compared, so batches with textures A, A, B, A count two switches.
    for (std::size_t index = 1; index < m_painted.batches.size(); ++index)
        if (m_painted.batches[index].state.texture != m_painted.batches[index - 1].state.texture)
            ++m_counts.textureSwitches;
    m_paintTime = Clock::now() - start;
    m_drawTime = {};
}

// Most drivers present a window's picture by copying it, and leave it as it was; one that flips between two would
// leave a frame of its own behind, so it is kept beside the window instead.
void Display::probeOnce() {
    // The flag is set on the first call whatever follows, so the probe's extra present happens
    // once at most.
    if (std::exchange(m_probed, true) || m_wholeFrames)
        return;
    m_device.startProbe(m_window.drawableSize());
    m_window.present();
    m_device.keepInWindow(m_device.endProbe());
}

bool Display::drawKept(bool whole) {
    probeOnce();
    // No region means draw everything, while an empty one means that no pixel changed. The two
    // must stay apart, since the device is handed an empty span for the whole frame.
    std::optional<std::vector<Rect>> region;
    if (m_kept && !whole)
        region = damageBetween(m_shown, m_painted, m_uploads);
    // Cleared only after `damageBetween` has used them; the drawing below takes them into account.
    m_uploads.clear();
    m_kept = true;
    m_pixelsDrawn = 0;
    if (region && region->empty())
        return false;
    m_device.drawKept(m_painted, region ? std::span<const Rect>(*region) : std::span<const Rect>());
    for (const Rect& rect : region ? *region : std::vector<Rect>{m_painted.window.rect()})
        m_pixelsDrawn += areaOf(rect);
    return true;
}

void Display::show(const Painter& painter) {
    paint(painter);
    const bool damaged = m_window.takeDamage();
    if (!damaged && !m_stale && m_painted == m_shown)
        return;
    const auto start = Clock::now();
    if (m_wholeFrames) {
        m_uploads.clear();
        m_device.draw(m_painted);
        m_pixelsDrawn = areaOf(m_painted.window.rect());
    } else if (!drawKept(damaged) && !damaged && !m_stale) {
        std::swap(m_shown, m_painted);
        return;
    } else {
        m_device.showKept();
    }
    m_window.present();
    m_stale = false;
    m_drawTime = Clock::now() - start;
    // The next frame is painted over the old one's arrays, which keep their room.
    std::swap(m_shown, m_painted);
    ++m_framesDrawn;
}

Bitmap Display::capture(const Painter& painter) {
    paint(painter);
    const auto start = Clock::now();
    if (m_wholeFrames)
        m_device.draw(m_painted);
    else
        drawKept(false);
    Bitmap pixels = m_wholeFrames ? Device::readPixels(m_painted.window) : m_device.readKept();
    m_drawTime = Clock::now() - start;
    // The kept picture now holds this frame, so `m_shown` must describe it. With whole frames
    // there is no kept picture to describe.
    if (!m_wholeFrames)
        std::swap(m_shown, m_painted);
    // Nothing was presented, so the next `show` must present even a frame equal to this one.
    m_stale = true;
    return pixels;
}

Bitmap Display::captureWhole(const Painter& painter) {
    paint(painter);
    const auto start = Clock::now();
    // There is no swap here: `m_shown` and the gathered uploads still belong to the kept picture,
    // which has not moved on.
    Bitmap pixels = m_device.drawAside(m_painted);
    m_drawTime = Clock::now() - start;
    return pixels;
}

Bitmap Display::drawPicture(const Painter& painter, PixelSize size) {
    m_window.makeCurrent();
    // A list of its own leaves `m_painted` and `m_shown` as they were.
    DrawList list;
    list.window = size;
    Renderer renderer(list, m_textures, size, Affine{}, layoutScaleOf(m_screen));
    painter(renderer);
    // The pictures it drew first were uploaded to pages that the next frame may share.
    const std::vector<TextureUpload> uploads = m_textures.takeUploads();
    m_uploads.insert(m_uploads.end(), uploads.begin(), uploads.end());
    return m_device.drawClear(list);
}

void Display::prepare(const Picture& picture, float wantedDensity) {
    m_window.makeCurrent();
    m_textures.textureOf(picture, wantedDensity);
    const std::vector<TextureUpload> uploads = m_textures.takeUploads();
    m_uploads.insert(m_uploads.end(), uploads.begin(), uploads.end());
}

void Display::keepBesideWindow() {
    // Marks the probe as done, or the first drawn frame would run it and overrule the choice.
    m_probed = true;
    m_device.keepInWindow(false);
}

Bitmap Display::shown() {
    m_window.makeCurrent();
    return Device::readWindow(m_window.drawableSize());
}

FrameStats Display::stats() const {
    FrameStats stats{.drawCalls = m_counts.drawCalls,
                     .textureSwitches = m_counts.textureSwitches,
                     .vertices = m_counts.vertices,
                     .textureBytes = m_textures.bytes(),
                     .uploads = m_uploadsPainted,
                     .framesDrawn = m_framesDrawn,
                     .pixelsDrawn = m_pixelsDrawn,
                     .paintTime = m_paintTime,
                     .drawTime = m_drawTime};
    return stats;
}

} // namespace engine
