#pragma once

#include "baker/art/canvas.h"
#include "baker/art/layer.h"
#include "baker/series.h"

namespace baker {

/// Where a layer's own box lies inside its parent's, in one frame of a series.
struct Placement {
    Size size;
    double x = 0; ///< of the centre
    double y = 0;
    double degrees = 0;
    double zoomX = 1;
    double zoomY = 1;
    double alpha = 1;
};

Placement place(const Layer& layer, Size parent, Phase phase);

} // namespace baker
