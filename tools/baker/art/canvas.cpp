/*
 * Wraps a Cairo image surface as a picture that can be drawn on, cropped, halved, blurred,
 * stripped of colour and saved. Cairo draws through pen(), while the pixel loops work on the
 * memory that bytes() exposes. The two must be kept in step: bytes() flushes pending drawing
 * first, and a method that writes pixels marks the surface dirty afterwards. Pixels stay
 * premultiplied until save() converts them to the straight form that GdkPixbuf expects.
 */
#include "baker/art/canvas.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

// A pixel's bytes on a little-endian machine.
enum Channel { kBlue, kGreen, kRed, kAlpha, kChannels };

// Pixels with a lower alpha count as empty in inkBounds().
constexpr int kFaintestInk = 6;
constexpr int kBlurPasses = 3;

cairo_t* createPen(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* pen = cairo_create(surface);
    // The pen holds its own reference to the surface, so destroying the pen later frees both.
    cairo_surface_destroy(surface);
    return pen;
}

/// Averages `count` values that lie `step` bytes apart over a sliding window, for `lanes` neighbouring runs at once.
void boxBlur(const std::uint8_t* from, std::uint8_t* to, int count, int step, int lanes, int radius) {
    // With radius 1, the values 10, 20, 60 become 10, 30, 27. Places beyond the ends count as 0
    // while the divisor stays 3, so edges fade. The buffers must differ, because a value is read
    // again when it leaves the window.
    std::vector<int> sums(lanes);
    const float share = 1.0F / float(2 * radius + 1);
    for (int place = -radius; place < count; ++place) {
        if (place + radius < count)
            for (int lane = 0; lane < lanes; ++lane)
                sums[lane] += from[(place + radius) * step + lane];
        if (place >= 0)
            for (int lane = 0; lane < lanes; ++lane)
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): a sum of bytes is never negative, so a half rounds it
                to[place * step + lane] = std::uint8_t(float(sums[lane]) * share + 0.5F);
        if (place >= radius)
            for (int lane = 0; lane < lanes; ++lane)
                sums[lane] -= from[(place - radius) * step + lane];
    }
}

std::vector<std::uint8_t> straightPixels(std::span<const std::uint8_t> bytes, bool withAlpha) {
    std::vector<std::uint8_t> pixels(bytes.size());
    std::uint8_t* out = pixels.data();
    for (std::size_t at = 0; at < bytes.size(); at += kChannels) {
        const int alpha = bytes[at + kAlpha];
        // This order turns the stored blue, green, red into the red, green, blue of the output.
        for (const Channel channel : {kRed, kGreen, kBlue}) {
            const int value = bytes[at + channel];
            *out++ =
                std::uint8_t(alpha == 0 || alpha == 255 ? value : std::min(255, (value * 255 + alpha / 2) / alpha));
        }
        if (withAlpha)
            *out++ = std::uint8_t(alpha);
    }
    return pixels;
}

} // namespace

Canvas::Canvas(int width, int height) : m_pen(createPen(width, height), cairo_destroy) {
    // Cairo reports a failed surface through the status of the pen instead of returning null, so
    // this one check covers both.
    if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS)
        fail("cannot make a picture of {} x {}", width, height);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface());
}

cairo_surface_t* Canvas::surface() const {
    return cairo_get_target(pen());
}

std::span<std::uint8_t> Canvas::bytes() const {
    cairo_surface_flush(surface());
    // Rows follow each other without padding, because four-byte pixels already meet Cairo's row
    // alignment.
    return {cairo_image_surface_get_data(surface()), std::size_t(width()) * height() * kChannels};
}

Canvas Canvas::cropped(PixelRect area) const {
    Canvas part(area.width, area.height);
    cairo_set_source_surface(part.pen(), surface(), -area.x, -area.y);
    cairo_paint(part.pen());
    return part;
}

Canvas Canvas::halved() const {
    // An odd last row or column is dropped by the division.
    Canvas half(width() / 2, height() / 2);
    // Each sample falls between four pixels, so the bilinear filter gives their mean.
    cairo_scale(half.pen(), 0.5, 0.5);
    cairo_set_source_surface(half.pen(), surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(half.pen()), CAIRO_FILTER_BILINEAR);
    cairo_paint(half.pen());
    // Without the reset, later drawing on the result would still be scaled by half.
    cairo_identity_matrix(half.pen());
    return half;
}

PixelRect Canvas::inkBounds() const {
    const auto pixels = bytes();
    const int columns = width(), rows = height();
    // Right and bottom are exclusive: a single visible pixel at (3, 5) gives {3, 5, 1, 1}. Right
    // stays 0 only if nothing is visible.
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (pixels[(y * columns + x) * kChannels + kAlpha] < kFaintestInk)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0)
        fail("nothing was drawn");
    return {left, top, right - left, bottom - top};
}

void Canvas::placeWithBleed(const Canvas& other, int x, int y) {
    constexpr int kBleed = 2; // one pixel of the single image
    cairo_set_source_surface(pen(), other.surface(), x, y);
    // Padding repeats the edge pixels outside the picture. A frame 60 wide at x = 4 fills 2 to 66,
    // and after a gutter of 4 the next one starts its own bleed at 66.
    cairo_pattern_set_extend(cairo_get_source(pen()), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen(), x - kBleed, y - kBleed, other.width() + 2 * kBleed, other.height() + 2 * kBleed);
    cairo_fill(pen());
}

void Canvas::blur(double deviation) {
    const auto pixels = bytes();
    // Three passes of radius r have a variance of r(r + 1), so the deviation is close to r + 0.5.
    // For 2.4 the radius is 2, which gives about 2.45. The radius never falls below 1, so even a
    // deviation of 0 blurs a little.
    const int radius = std::max(1, int(std::lround(deviation - 0.5)));
    const int stride = width() * kChannels;
    std::vector<std::uint8_t> scratch(pixels.size());
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int row = 0; row < height(); ++row)
            boxBlur(&pixels[row * stride], &scratch[row * stride], width(), kChannels, kChannels, radius);
        // Columns are blurred with a whole row of bytes as lanes, and the result lands back in the
        // surface, ready for the next pass.
        boxBlur(scratch.data(), pixels.data(), height(), stride, stride, radius);
    }
    cairo_surface_mark_dirty(surface());
}

void Canvas::removeColour() {
    const auto pixels = bytes();
    for (std::size_t at = 0; at < pixels.size(); at += kChannels) {
        const double luma = 0.30 * pixels[at + kRed] + 0.59 * pixels[at + kGreen] + 0.11 * pixels[at + kBlue];
        // Fills the three colour bytes and leaves alpha alone: 200, 100, 50 has a luma of 124.5
        // and becomes 105. The factor is below 1, so the grey stays within alpha, as premultiplied
        // pixels require.
        std::fill_n(&pixels[at], kAlpha, std::uint8_t(luma * 0.85));
    }
    cairo_surface_mark_dirty(surface());
}

void Canvas::save(const Path& path) const {
    const bool isPng = path.extension() != ".jpg";
    const auto pixels = straightPixels(bytes(), isPng);
    // GdkPixbuf does not copy the data, so the pixels have to outlive the image.
    GdkPixbuf* image = gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, isPng, 8, width(), height(),
                                                width() * (isPng ? 4 : 3), nullptr, nullptr);
    create_directories(absolute(path).parent_path());
    const bool saved = isPng ? gdk_pixbuf_save(image, path.c_str(), "png", nullptr, "compression", "2", nullptr)
                             : gdk_pixbuf_save(image, path.c_str(), "jpeg", nullptr, "quality", "94", nullptr);
    // The image is released before a failure can leave the function.
    g_object_unref(image);
    if (!saved)
        fail("cannot write {}", path.string());
}

} // namespace baker
