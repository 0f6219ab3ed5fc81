#pragma once

#include "baker/art/canvas.h"
#include "baker/art/layer.h"
#include "baker/art/palette.h"

namespace baker {

void setSource(cairo_t* pen, Rgba colour);

/// How far, in units, the layer's effects reach beyond what it draws.
double effectReach(const Layer& layer);

/// Applies `dull`, `tint`, `blur`, `outline`, `halo` and `shadow`, in that order; `scale` is pixels a unit.
void applyEffects(Canvas& canvas, const Layer& layer, const Palette& palette, double scale);

} // namespace baker
