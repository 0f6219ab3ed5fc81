#pragma once

#include "engine/gl/draw_list.h"

#include <array>
#include <span>

namespace engine {

/// Draws lists with OpenGL ES 2. The context must be current, and frees what this made when it goes.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// The whole list, into the window's own picture.
    void draw(const DrawList& list);

    /// Into the kept picture of the last frame, only inside `region` (whole window pixels); an empty region is the
    /// whole window. The picture is made anew, and drawn whole, when the window's size changes. It is the window's
    /// own where presenting keeps that (`keepInWindow`), and one of the graphics card's beside it otherwise.
    void drawKept(const DrawList& list, std::span<const Rect> region);

    /// Copies the kept picture to the window's own, to be presented, unless it is the window's.
    void showKept();

    /// Fills the window's picture with a colour that no undrawn one has, to be presented.
    void startProbe(PixelSize window);
    /// Whether the window's picture, once presented, still holds that colour.
    bool endProbe();
    void keepInWindow(bool kept) { m_keptInWindow = kept; }

    /// Of the window's own picture, or of the kept one.
    static Bitmap readPixels(PixelSize size);
    Bitmap readKept();
    /// The window's own picture, whatever is bound.
    static Bitmap readWindow(PixelSize size);

    /// The whole list, read back, in a picture of its own that neither the window nor the kept picture notices.
    Bitmap drawAside(const DrawList& list);

    /// The whole list over a clear picture of the list's window size, read back with its alpha as it was drawn.
    Bitmap drawClear(const DrawList& list);

private:
    /// A picture of the graphics card's that can be drawn into.
    struct Target {
        unsigned frame = 0;
        unsigned texture = 0;
        PixelSize size;
    };

    static bool fit(Target& target, PixelSize size);
    static void release(Target& target);
    static void upload(const DrawList& list);
    void bindKept() const;
    void drawBatches(const DrawList& list, const Rect& area, bool opaque = true);
    void apply(const DrawList::State& state, PixelSize window, const Rect& area);
    unsigned programOf(Program program);

    std::array<unsigned, 3> m_programs{}; ///< by `Program`; each is compiled when first needed
    unsigned m_buffer = 0;
    bool m_keptInWindow = false;
    Target m_kept; ///< its frame is 0 while the window keeps the picture
    Target m_aside;
};

} // namespace engine
