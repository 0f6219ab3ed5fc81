/*
 * Hands out pixels that are drawn already, at their own density: a bitmap 200 pixels wide at
 * density 2 is a picture 100 units wide.
 */
#include "engine/rendered.h"

namespace engine {

namespace {

Size unitsOf(PixelSize pixels, float density) {
    return {static_cast<float>(pixels.width) / density, static_cast<float>(pixels.height) / density};
}

} // namespace

Rendered::Rendered(Bitmap pixels, float density)
    : Picture(unitsOf(pixels.size, density)), m_pixels(std::move(pixels)), m_density(density) {}

Picture::Raster Rendered::rasterise(float /*density*/) const {
    return {m_pixels, Rect({}, size())};
}

} // namespace engine
