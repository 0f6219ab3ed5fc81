#pragma once

#include "base/geometry.h"

namespace core {

// Everything above the engine is measured in design units; only painting and raw input know of pixels.
using base::Affine;
using base::Color;
using base::Insets;
using base::Rect;
using base::Size;
using base::Vec2;

} // namespace core
