/*
 * Walks a tree of drawings and paints it through a renderer. paintTree() joins a drawing's pose to
 * the inherited transform and tint and passes the result to paintContent(), which paints the
 * drawing and calls paintTree() for each child in draw order. The two image functions enter at
 * paintContent() with a bare scaling, which is how the top drawing's own visibility, place, tint
 * and clip drop out.
 */
#include "core/painter.h"

#include "core/display.h"
#include "core/drawing_base.h"
#include "core/res.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// A channel that the pose sets replaces the drawing's own value. A negative transparency counts as
// fully opaque.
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
    // Descendants inherit this tint, so the whole branch is skipped. Leaving before pushClip()
    // keeps pushes and pops paired.
    if (paint.tint.a == 0)
        return;

    const auto clip = drawing.clipInParent(pose);
    // The clip is in the parent's coordinates, so the parent's transform maps it, not the
    // drawing's own.
    if (clip)
        renderer.pushClip(parent.transform.bounds(*clip));
    paintContent(drawing, renderer, paint, pose);
    if (clip)
        renderer.popClip();
}

void paintContent(const DrawingBase& drawing, engine::Renderer& renderer, const engine::Paint& paint,
                  const Pose& pose) {
    if (!drawing.getForceHide())
        drawing.paint(renderer, paint, pose);
    for (const DrawingBase* child : drawing.drawOrder())
        paintTree(*child, renderer, paint);
}

namespace {

/// The drawing's content into a picture of `pixels`, with each design unit `scaling` pixels.
std::shared_ptr<ResPicture> renderScaled(const DrawingBase& drawing, Vec2 scaling, engine::PixelSize pixels) {
    const Pose pose = drawing.getPose();
    auto picture = runtime().engine().renderToPicture(
        [&](engine::Renderer& renderer) {
            paintContent(drawing, renderer, {.transform = Affine::scaling(scaling)}, pose);
        },
        pixels);
    return std::make_shared<ResRendered>(std::move(picture));
}

} // namespace

std::shared_ptr<ResPicture> renderToImage(const DrawingBase& drawing, Size size) {
    const float scale = display().layoutScale;
    // Rounds up so that a partly covered pixel is kept: 10.5 units at a scale of 1.5 make 15.75,
    // so 16 pixels. A negative size gives 0.
    const auto pixels = [scale](float units) { return static_cast<int>(std::ceil(std::max(units, 0.0F) * scale)); };
    return renderScaled(drawing, {scale, scale}, {pixels(size.width), pixels(size.height)});
}

std::shared_ptr<ResPicture> renderBoxToImage(const DrawingBase& drawing, engine::PixelSize pixels) {
    const Size own = drawing.getSize();
    const float scale = display().layoutScale;
    // A box with no width or height has nothing to stretch: it is drawn as the screen would draw it.
    const auto stretch = [scale](int pixels, float units) {
        // A box 100 units wide in a picture of 300 pixels gets 3 pixels a unit. The test also
        // keeps a zero size out of the division.
        return units > 0 ? static_cast<float>(pixels) / units : scale;
    };
    return renderScaled(drawing, {stretch(pixels.width, own.width), stretch(pixels.height, own.height)}, pixels);
}

} // namespace core
