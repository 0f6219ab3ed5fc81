#pragma once

#include "base/files.h"
#include "engine/client.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "engine/renderer.h"

#include <gmock/gmock.h>

namespace engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0};
inline constexpr Pixel kGreen{0, 255, 0};
inline constexpr Pixel kBlue{0, 0, 255};
inline constexpr Pixel kClear{0, 0, 0, 0};

MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2 && arg.a == 255;
}

/// Empty when two frames are the same, pixel for pixel, within the rounding of blending: the software rasteriser blends
/// a tile that a scissor cuts on another path than a whole one, and the two may round a channel apart at each of the
/// few layers that a pixel has. Else it says how many pixels differ, and where the first lies.
inline std::string framesDiffer(const Bitmap& parts, const Bitmap& whole) {
    if (parts.size != whole.size)
        return "the sizes differ";
    constexpr int kRounding = 3;
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kRounding; };
    std::size_t count = 0;
    std::string first;
    for (int y = 0; y < parts.size.height; ++y)
        for (int x = 0; x < parts.size.width; ++x) {
            const Pixel a = parts.at(x, y);
            const Pixel b = whole.at(x, y);
            if (near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && a.a == b.a)
                continue;
            if (count++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
        }
    return count == 0 ? "" : std::to_string(count) + " pixels differ, the first at " + first;
}

/// An engine with a data tree of its own, and a client that paints what the test tells it to.
class Canvas : public Client {
public:
    using Painter = std::function<void(Renderer&)>;

    explicit Canvas(PixelSize screen = {1280, 720}) : engine({.screen = screen, .data = data.path()}) {
        base::makeFolders(data / "images");
        engine.setClient(this);
    }

    void save(const std::string& name, const Bitmap& bitmap) const {
        ASSERT_TRUE(bitmap.savePng(data / ("images/" + name)));
    }

    PicturePtr image(const std::string& name, const Bitmap& bitmap) {
        save(name, bitmap);
        return engine.images().load(name);
    }

    Bitmap shoot(Painter newPainter) {
        painter = std::move(newPainter);
        return engine.screenshot();
    }

    void onFrame() override {}
    void onPaint(Renderer& renderer) override { painter(renderer); }

    base::TempFolder data;
    Engine engine;
    Painter painter = [](Renderer&) {};
};

} // namespace engine
