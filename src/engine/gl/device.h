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
    /// whole window. The picture is made anew, and drawn whole, when the window's size changes.
    void drawKept(const DrawList& list, std::span<const Rect> region);

    /// Copies the kept picture to the window's own, to be presented.
    void showKept();

    /// Of the window's own picture, or of the kept one.
    static Bitmap readPixels(PixelSize size);
    Bitmap readKept();

private:
    static void upload(const DrawList& list);
    void drawBatches(const DrawList& list, const Rect& area);
    void apply(const DrawList::State& state, PixelSize window, const Rect& area);
    unsigned programOf(Program program);
    bool keepFor(PixelSize size);

    std::array<unsigned, 3> m_programs{}; ///< by `Program`; each is compiled when first needed
    unsigned m_buffer = 0;
    unsigned m_keptTexture = 0;
    unsigned m_keptFrame = 0;
    PixelSize m_keptSize;
};

} // namespace engine
