#pragma once

#include "core/display.h"
#include "core/hit_test.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/paths.h"

#include <gtest/gtest.h>

#include <ostream>

namespace base {

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgb(" << color.r << ", " << color.g << ", " << color.b << ')';
}

} // namespace base

namespace support {

/// A running kernel over an engine with no display and simulated time. Points are design units.
class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(engine::Options options = {}) : engine(std::move(options)) {}

    core::RootNode& root() { return runtime.root(); }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            engine.step();
    }

    /// Steps whole frames, so up to 16 ms more may pass.
    void advance(base::Millis time) { engine.run(time); }

    // Each step of the finger takes a frame.
    void press(base::Vec2 point) { finger(core::kFingerDown, point); }
    void moveTo(base::Vec2 point) { finger(core::kFingerMove, point); }
    void lift() { finger(core::kFingerUp, m_finger); }
    void cancelTouch() { finger(core::kFingerCancel, m_finger); }

    void tap(base::Vec2 point) {
        press(point);
        lift();
    }

    /// Taps the middle of what shows of the drawing; whatever lies on top there takes the tap.
    void tap(const core::DrawingBase& drawing) {
        const base::Rect rect = core::visibleRect(drawing);
        ASSERT_FALSE(rect.empty()) << '"' << drawing.getName() << "\" is not on the screen";
        tap(rect.center());
    }

    void drag(base::Vec2 from, base::Vec2 to, int frames = 10) {
        press(from);
        for (int frame = 1; frame <= frames; ++frame)
            moveTo(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        lift();
    }

    void pressBack() {
        engine.post(engine::input::Back{});
        step();
    }

    /// Paints the frame; the first call starts OpenGL.
    base::Color pixelAt(base::Vec2 point) {
        const base::Vec2 at = point * core::display().layoutScale;
        const engine::Pixel pixel = engine.screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y));
        return {pixel.r, pixel.g, pixel.b};
    }

    /// Writes an image file that lasts as long as the test, and gives its path.
    std::string bitmapFile(const engine::Bitmap& bitmap) {
        std::string path = engine.paths().folder(engine::Folder::Temp) + std::to_string(++m_imageCount) + ".png";
        EXPECT_TRUE(bitmap.savePng(path));
        return path;
    }

    std::string imageFile(engine::PixelSize size, engine::Pixel fill = {255, 255, 255}) {
        return bitmapFile(engine::Bitmap::filled(size, fill));
    }

    engine::Engine engine;
    core::Runtime runtime{engine};

private:
    void finger(core::FingerAction action, base::Vec2 point) {
        m_finger = point;
        engine.post(engine::input::Touch{action, point * core::display().layoutScale});
        step();
    }

    base::Vec2 m_finger;
    int m_imageCount = 0;
};

} // namespace support
