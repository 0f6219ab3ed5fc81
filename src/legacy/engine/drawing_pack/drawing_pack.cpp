#include "legacy/engine/drawing_pack/drawing_pack.h"

#include "core/display.h"
#include "core/painter.h"

#include <algorithm>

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
    const core::Size own = drawing.getSize();
    const core::Size screen = core::display().size();
    const core::Size size{std::max(own.width, screen.width), std::max(own.height, screen.height)};
    auto& image = drawing.add<DrawingPackImage>(core::renderToImage(drawing, size));
    image.setAlign(core::kAlignTopLeft);
    image.setPos(0, 0);
    forceHide(drawing, true);
    return &image;
}

core::Owned<core::DrawingBase> drawingShot(core::DrawingBase& drawing) {
    const bool packed = packImageOf(drawing) != nullptr;
    DrawingPackImage* shot = packDrawing(drawing, true);
    core::Owned<core::DrawingBase> own = shot->detach();
    packDrawing(drawing, packed);
    return own;
}

} // namespace legacy
