#pragma once

#include "core/drawing_base.h"
#include "core/system.h"

namespace legacy {

/// The older frames' ornament: `swinging` turns from -10 to +10 degrees and back without end, about a point near its
/// top that is given in pixels, under `above`.
inline void swingOrnament(core::DrawingBase& swinging, core::DrawingBase& above) {
    swinging.setLevel(2);
    above.setLevel(3);
    const core::Vec2 pivot{24 * static_cast<float>(core::System::getScreenWidth()) / core::System::getLayoutWidth(),
                           3 * static_cast<float>(core::System::getScreenHeight()) / core::System::getLayoutHeight()};
    swinging.addPropRotateWithEasing(1, {.kind = core::kAnimLoop,
                                         .duration = core::Millis{800},
                                         .ease = core::Ease::SinInOut,
                                         .start = -10,
                                         .change = 20,
                                         .pivot = core::Pivot(pivot)});
}

} // namespace legacy
