#pragma once

#include "core/drawing_base.h"

namespace gallery {

/// Everything the engine draws, on one screen, with a button that throws a chip.
class DemoScene : public core::DrawingEmpty {
public:
    DemoScene();

private:
    void addTexts();
    void addPrograms();
    void addMesh();
    void addButton();
    void throwChip();

    DrawingBase& m_stage;
    core::Scoped<DrawingBase> m_count;
    core::Scoped<DrawingBase> m_chip;
    int m_taps = 0;
};

} // namespace gallery
