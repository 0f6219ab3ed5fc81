#include "core/painter.h"

#include "core/drawing_base.h"
#include "engine/renderer.h"

#include <algorithm>

namespace core {

namespace {

engine::Tint tintOf(const DrawingBase& drawing, const Pose& pose) {
    const float alpha = drawing.getTransparency();
    const auto own = engine::Tint::of(drawing.getColor(), alpha < 0 ? 1 : alpha);
    // An overshooting curve may carry a fade beyond its ends.
    const float opacity = std::clamp(pose.opacity.value_or(own.a), 0.f, 1.f);
    return {pose.red.value_or(own.r), pose.green.value_or(own.g), pose.blue.value_or(own.b), opacity};
}

} // namespace

void paintTree(const DrawingBase& drawing, engine::Renderer& renderer, const engine::Paint& parent) {
    if (!drawing.getVisible())
        return;
    const Pose pose = drawing.getPose();
    const engine::Paint paint{.transform = parent.transform * drawing.toParent(pose),
                              .tint = parent.tint * tintOf(drawing, pose),
                              .look = {.blend = drawing.getBlend()}};
    if (paint.tint.a == 0)
        return;

    const auto clip = drawing.clipInParent(pose);
    if (clip)
        renderer.pushClip(parent.transform.bounds(*clip));
    drawing.paint(renderer, paint, pose);
    for (const DrawingBase* child : drawing.drawOrder())
        paintTree(*child, renderer, paint);
    if (clip)
        renderer.popClip();
}

} // namespace core
