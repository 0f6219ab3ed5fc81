/*
 * Changes the finished pixels of a layer: its colours, its sharpness and what lies around it.
 * Outline, halo and shadow share one method: a copy of the current picture serves as a mask,
 * through which a flat colour is painted underneath. Since they run one after another on the same
 * canvas, the halo also surrounds the outline, and the shadow is cast by both.
 */
#include "baker/art/effects.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace baker {
namespace {

constexpr double kReachOfBlur = 3;
constexpr int kOutlineDirections = 24;

/// An option of the form `amount[,colour]`.
struct Spread {
    double pixels;
    Rgba colour;
};

// The amount is given in units and comes back in pixels: "2,#000" at scale 2 gives 4 pixels of
// black.
Spread spreadOf(const std::vector<std::string>& values, const char* fallback, const Palette& palette, double scale) {
    return {toNumber(values.front()) * scale, palette.find(values.size() > 1 ? values[1] : fallback).mid};
}

Canvas copyOf(const Canvas& canvas) {
    return canvas.cropped({0, 0, canvas.width(), canvas.height()});
}

void stampBehind(Canvas& canvas, const Canvas& shape, Rgba colour, double x, double y) {
    cairo_set_operator(canvas.pen(), CAIRO_OPERATOR_DEST_OVER);
    setSource(canvas.pen(), colour);
    cairo_mask_surface(canvas.pen(), shape.surface(), x, y);
}

void addOutline(Canvas& canvas, Spread outline) {
    // The stamps come from a copy, since a canvas that was its own mask would grow with each stamp
    // and widen the next one.
    const Canvas shape = copyOf(canvas);
    for (int direction = 0; direction < kOutlineDirections; ++direction) {
        // The stamps lie 15 degrees apart on a circle as wide as the outline; direction 6, for
        // instance, moves the shape straight down.
        const double angle = 2 * std::numbers::pi * direction / kOutlineDirections;
        stampBehind(canvas, shape, outline.colour, outline.pixels * std::cos(angle), outline.pixels * std::sin(angle));
    }
}

Canvas blurred(const Canvas& canvas, double deviation) {
    Canvas shape = copyOf(canvas);
    shape.blur(deviation);
    return shape;
}

void addHalo(Canvas& canvas, Spread halo) {
    const Canvas shape = blurred(canvas, halo.pixels / 2);
    // A blurred edge is only half opaque; twice over it reads as light.
    stampBehind(canvas, shape, halo.colour, 0, 0);
    stampBehind(canvas, shape, halo.colour, 0, 0);
}

void addShadow(Canvas& canvas, Spread shadow) {
    stampBehind(canvas, blurred(canvas, shadow.pixels / 2), shadow.colour, 0, std::round(shadow.pixels / 2));
}

void addTint(Canvas& canvas, Rgba colour) {
    // This operator keeps the alpha of the picture, so empty pixels stay empty, and the alpha of
    // the colour decides how much of the old colour shows through.
    cairo_set_operator(canvas.pen(), CAIRO_OPERATOR_ATOP);
    setSource(canvas.pen(), colour);
    cairo_paint(canvas.pen());
}

} // namespace

void setSource(cairo_t* pen, Rgba colour) {
    cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha);
}

// The reaches add up because each effect starts from the result of the one before: outline=2 with
// shadow=4 gives 3 * 2 + 3 * 4 = 18 units.
double effectReach(const Layer& layer) {
    double reach = 0;
    for (const char* option : {"blur", "outline", "halo", "shadow"})
        if (layer.has(option))
            reach += kReachOfBlur * toNumber(layer.values(option).front());
    return reach;
}

void applyEffects(Canvas& canvas, const Layer& layer, const Palette& palette, double scale) {
    // The pen still carries the placement of the layer, while the effects work in whole-canvas
    // pixels.
    cairo_identity_matrix(canvas.pen());
    if (layer.has("dull"))
        canvas.removeColour();
    if (layer.has("tint"))
        addTint(canvas, palette.find(layer.options.at("tint")).mid);
    if (layer.has("blur"))
        canvas.blur(toNumber(layer.options.at("blur")) * scale);
    if (layer.has("outline"))
        addOutline(canvas, spreadOf(layer.values("outline"), "#fff", palette, scale));
    if (layer.has("halo"))
        addHalo(canvas, spreadOf(layer.values("halo"), "#ffd884", palette, scale));
    if (layer.has("shadow"))
        addShadow(canvas, spreadOf(layer.values("shadow"), "#0a03188c", palette, scale));
}

} // namespace baker
