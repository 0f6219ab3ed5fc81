#pragma once

#include "baker/art/canvas.h"
#include "baker/art/templates.h"
#include "baker/series.h"

namespace baker {

/// Images are drawn at this many pixels a unit; the single image is the double one halved.
inline constexpr int kDensity = 2;

/// Draws a recipe, `WIDTHxHEIGHT layer | layer ...`, at double density. A width of `*` is that of what gets drawn.
Canvas paintRecipe(std::string_view recipe, const TemplateLibrary& library, Phase phase = {});

} // namespace baker
