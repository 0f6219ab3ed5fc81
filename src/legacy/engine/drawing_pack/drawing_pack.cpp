#include "legacy/engine/drawing_pack/drawing_pack.h"

#include "core/display.h"
#include "core/painter.h"

#include <algorithm>
#include <cmath>

namespace legacy {

namespace {

/// Sets or clears the force-hide flag of the drawing and its descendants, the snapshot apart.
void forceHide(core::DrawingBase& drawing, bool hidden) {
    if (dynamic_cast<DrawingPackImage*>(&drawing))
        return;
    drawing.setForceHide(hidden);
    for (core::DrawingBase* child : drawing.getChildren())
        if (child)
            forceHide(*child, hidden);
}

} // namespace

DrawingPackImage* packImageOf(const core::DrawingBase& drawing) {
    for (core::DrawingBase* child : drawing.getChildren())
        if (auto* image = dynamic_cast<DrawingPackImage*>(child))
            return image;
    return nullptr;
}

DrawingPackImage* packDrawing(core::DrawingBase& drawing, bool packing) {
    if (DrawingPackImage* old = packImageOf(drawing))
        old->destroy();
    forceHide(drawing, false);
    if (!packing)
        return nullptr;
    // At least the screen's pixels on each axis, whatever the drawing's own size.
    const core::Size real = drawing.getRealSize();
    const engine::PixelSize screen = core::display().sizeInPixels;
    const engine::PixelSize pixels{std::max(static_cast<int>(std::ceil(real.width)), screen.width),
                                   std::max(static_cast<int>(std::ceil(real.height)), screen.height)};
    auto& image = drawing.add<DrawingPackImage>(core::renderBoxToImage(drawing, pixels));
    // Shown at the drawing's design size and placed as the drawing is laid out, it covers the drawing exactly: a
    // drawing that fills its parent, on an axis or within margins, is filled by its snapshot.
    const core::Layout& layout = drawing.getLayout();
    image.setSize(drawing.getSize());
    image.setAlign(layout.align);
    image.setPos(0, 0);
    const bool region = layout.fillRegion.has_value();
    image.setFillParent(layout.fillParentWidth || region, layout.fillParentHeight || region);
    forceHide(drawing, true);
    return &image;
}

core::Owned<core::DrawingBase> drawingShot(core::DrawingBase& drawing) {
    const bool packed = packImageOf(drawing) != nullptr;
    DrawingPackImage* shot = packDrawing(drawing, true);
    core::Owned<core::DrawingBase> own = shot->detach();
    packDrawing(drawing, packed);
    own->setAlign(core::kAlignTopLeft);
    own->setFillParent(false, false);
    own->setFillRegion(std::nullopt);
    return own;
}

} // namespace legacy
