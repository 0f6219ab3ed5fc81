#include "core/hit_test.h"

#include "core/display.h"
#include "core/root_node.h"
#include "core/touch_handlers.h"

namespace core {

namespace {

/// The point in the drawing's own coordinates; none when the drawing and its descendants cannot be hit there.
std::optional<Vec2> enter(const DrawingBase& drawing, Vec2 inParent) {
    if (!drawing.getVisible() || !drawing.getPickable())
        return std::nullopt;
    const Pose pose = drawing.getPose();
    const auto clip = drawing.clipInParent(pose);
    const auto fromParent = drawing.toParent(pose).inverse();
    if (!fromParent || (clip && !clip->contains(inParent)))
        return std::nullopt;
    return (*fromParent)(inParent);
}

/// From the top down. Once a drawing is touched, only its ancestors are still asked, and only about the drag.
void search(DrawingBase& drawing, Vec2 inParent, Hit& hit) {
    const auto point = enter(drawing, inParent);
    if (!point)
        return;
    const auto children = drawing.drawOrder();
    for (auto child = children.rbegin(); child != children.rend() && !hit.touched; ++child)
        search(**child, *point, hit);

    const TouchHandlers* handlers = drawing.touchHandlers();
    if (!handlers || drawing.getForceHide() || !Rect({}, drawing.getSize()).contains(*point))
        return;
    if (!hit.touched && handlers->touchable())
        hit.touched = &drawing;
    if (!hit.dragged && handlers->draggable())
        hit.dragged = &drawing;
}

} // namespace

Hit hitTest(Vec2 point) {
    Hit hit;
    search(getRootNode(), point, hit);
    return hit;
}

Rect visibleRect(const DrawingBase& drawing) {
    if (!drawing.isShown())
        return {};
    Rect rect = drawing.getScreenRect().intersection({{}, display().size()});
    for (const DrawingBase* node = &drawing; node; node = node->getParent()) {
        const DrawingBase& parent = node->getParent() ? *node->getParent() : getRootNode();
        if (const auto clip = node->clipInParent(node->getPose()))
            rect = rect.intersection(parent.toScreen().bounds(*clip));
    }
    return rect;
}

} // namespace core
