#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row after row from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    static Bitmap filled(PixelSize size, Pixel pixel);

    /// Decodes a PNG or JPEG file; nothing when it is missing, damaged or absurdly large.
    static std::optional<Bitmap> load(const std::string& file);

    /// Reads no more than the file's header.
    static std::optional<PixelSize> measure(const std::string& file);

    [[nodiscard]] bool savePng(const std::string& file) const;

    void premultiply();

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    bool empty() const { return pixels.empty(); }
};

/// Empty when two frames are the same, pixel for pixel, within the rounding of blending: the software rasteriser blends
/// a tile that a scissor cuts on another path than a whole one, and the two may round a channel apart at each of the
/// few layers that a pixel has. Else it says how many pixels differ, and where the first lies.
std::string framesDiffer(const Bitmap& parts, const Bitmap& whole);

} // namespace engine
