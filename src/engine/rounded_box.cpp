/*
 * Computes a box pixel by pixel in premultiplied colour: the row sets the shade, and the distance
 * from the rounded outline sets how much of it shows.
 */
#include "engine/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace engine {

Picture::Raster RoundedBox::rasterise(float density) const {
    const Size area{std::ceil(size().width * density), std::ceil(size().height * density)};
    const float radius = m_radius * density;
    Bitmap bitmap{{static_cast<int>(area.width), static_cast<int>(area.height)}, {}};
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            const Vec2 point{x + 0.5, y + 0.5};
            // The nearest point of the box drawn in by the radius. With a radius of 8, a pixel
            // centre 8 away from it is half covered and one 8.5 away not at all, which smooths the
            // corners.
            const Vec2 nearestCore{std::max(radius, std::min(point.x, area.width - radius)),
                                   std::max(radius, std::min(point.y, area.height - radius))};
            const float cover = std::clamp(radius + 0.5F - (point - nearestCore).length(), 0.0F, 1.0F);
            const auto channel = [&](int top, int bottom) {
                return static_cast<std::uint8_t>(std::lround(std::lerp(top, bottom, point.y / area.height) * cover));
            };
            bitmap.pixels.push_back({channel(m_top.r, m_bottom.r), channel(m_top.g, m_bottom.g),
                                     channel(m_top.b, m_bottom.b), channel(255, 255)});
        }
    }
    return {std::move(bitmap), Rect({}, size())};
}

} // namespace engine
