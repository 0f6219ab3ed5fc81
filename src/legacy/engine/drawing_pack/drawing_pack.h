#pragma once

#include "core/drawing_image.h"

namespace legacy {

/// The snapshot that stands in for a packed drawing: one picture of the drawing with its whole subtree.
class DrawingPackImage : public core::DrawingImage {
public:
    explicit DrawingPackImage(std::shared_ptr<core::ResPicture> picture) : DrawingImage(std::move(picture)) {}
};

/// Packing draws the drawing as one snapshot of itself and its subtree, a child of it, until it is unpacked or
/// packed again: every other part is force-hidden, so that changes made to them meanwhile do not show. The snapshot
/// has at least the screen's pixels and is shown at the drawing's design size, over the drawing's own box: what
/// stands out of the box is not drawn while packed. Unpacking shows the parts again and gives null; visibility is
/// left as it was.
DrawingPackImage* packDrawing(core::DrawingBase& drawing, bool packing);

/// The drawing's snapshot while it is packed.
DrawingPackImage* packImageOf(const core::DrawingBase& drawing);

/// A snapshot of the drawing of its own, which the caller places; the drawing is left packed or unpacked as it was.
core::Owned<core::DrawingBase> drawingShot(core::DrawingBase& drawing);

} // namespace legacy
