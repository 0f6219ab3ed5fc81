/*
 * Sets up an engine on a temporary data tree for tests that paint and then look at pixels. A test
 * saves or loads pictures through it, hands over a painter and gets back the screen that the
 * painter produced.
 */
#pragma once

#include "base/files.h"
#include "engine/client.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "engine/renderer.h"

#include <gmock/gmock.h>

namespace engine {

// The unary plus turns a channel into an int, so that it prints as a number and not as a
// character.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0};
inline constexpr Pixel kGreen{0, 255, 0};
inline constexpr Pixel kBlue{0, 0, 255};
inline constexpr Pixel kClear{0, 0, 0, 0};

// Allows 2 of difference per colour channel, so 253 passes for 255 and 252 does not, but alpha
// must be exactly 255.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2 && arg.a == 255;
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
        // ASSERT_TRUE leaves only this function, so image() still goes on to load.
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

    // Must stay ahead of the engine, which receives its path during construction.
    base::TempFolder data;
    Engine engine;
    Painter painter = [](Renderer&) {};
};

} // namespace engine
