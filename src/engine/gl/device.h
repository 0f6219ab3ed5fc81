#pragma once

#include "engine/gl/draw_list.h"

#include <array>

namespace engine {

/// Draws lists with OpenGL ES 2. The context must be current, and frees what this made when it goes.
class Device {
public:
    Device();

    void draw(const DrawList& list);
    static Bitmap readPixels(PixelSize size);

private:
    void apply(const DrawList::State& state, PixelSize window);
    unsigned programOf(Program program);

    std::array<unsigned, 3> m_programs{}; ///< by `Program`; each is compiled when first needed
};

} // namespace engine
