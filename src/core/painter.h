#pragma once

#include "engine/paint.h"

namespace engine {
class Renderer;
}

namespace core {

class DrawingBase;

/// Paints a drawing and its descendants, back to front. `parent` has the transform and the tint that they inherit.
void paintTree(const DrawingBase& drawing, engine::Renderer& renderer, const engine::Paint& parent);

} // namespace core
