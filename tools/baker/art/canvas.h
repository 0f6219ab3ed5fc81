#pragma once

#include "baker/source.h"

#include <cstdint>
#include <memory>
#include <span>

// Cairo's own names for its types, so that this header need not include cairo.h.
using cairo_t = struct _cairo;                 // NOLINT(bugprone-reserved-identifier): cairo's name
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier): cairo's name

namespace baker {

struct Size {
    double width = 0;
    double height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied pixels with a Cairo context that draws on them.
class Canvas {
public:
    Canvas(int width = 1, int height = 1);

    int width() const;
    int height() const;
    cairo_t* pen() const { return m_pen.get(); }
    cairo_surface_t* surface() const;

    Canvas cropped(PixelRect area) const;
    Canvas halved() const;
    /// The smallest rectangle around what can be seen.
    PixelRect inkBounds() const;

    /// Copies `other` in, and repeats its edge one pixel outwards so that filtering never picks up a neighbour.
    void placeWithBleed(const Canvas& other, int x, int y);
    /// Close to a Gaussian blur with this deviation in pixels.
    void blur(double deviation);
    void removeColour();

    /// Writes a JPEG file if the name says so, otherwise PNG.
    void save(const Path& path) const;

private:
    std::span<std::uint8_t> bytes() const;

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_pen;
};

} // namespace baker
