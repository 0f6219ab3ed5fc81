#pragma once

#include "core/geometry.h"
#include "engine/paint.h"

#include <memory>

namespace engine {
class Renderer;
}

namespace core {

class DrawingBase;
class ResPicture;
struct Pose;

/// Paints a drawing and its descendants, back to front. `parent` has the transform and the tint that they inherit.
void paintTree(const DrawingBase& drawing, engine::Renderer& renderer, const engine::Paint& parent);

/// What lies inside the drawing: its own picture, unless it is force-hidden, and its descendants, with `paint` as the
/// drawing's own.
void paintContent(const DrawingBase& drawing, engine::Renderer& renderer, const engine::Paint& paint, const Pose& pose);

/// Renders the drawing with its descendants into a picture of its own, `size` design units from the drawing's corner,
/// as they look at this moment, clear where nothing is drawn. The drawing's place, props, tint, transparency and
/// clips are left to whatever shows the picture, and its own visibility does not matter; its descendants' does, and a
/// force-hidden part draws nothing of its own. The screen shows nothing of this.
std::shared_ptr<ResPicture> renderToImage(const DrawingBase& drawing, Size size);

/// As `renderToImage`, but of the drawing's own box alone, stretched on each axis to fill a picture of `pixels`
/// however large: a snapshot to be shown at the drawing's size, finer where the picture has more pixels than the
/// screen would give it. What stands out of the box is left out.
std::shared_ptr<ResPicture> renderBoxToImage(const DrawingBase& drawing, engine::PixelSize pixels);

} // namespace core
