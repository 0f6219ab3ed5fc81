/*
 * Paints a recipe by recursion. A layer gets its place, then a sheet of its own, onto which its
 * content is drawn: a group, a lettering or a template whose body may hold further layers. The
 * effects are applied to the finished sheet, which is then merged into the canvas below. A stage
 * passes the canvas, box, library, phase and depth down, and the pen's matrix carries the
 * placement from units to pixels.
 */
#include "baker/art/painter.h"

#include "baker/art/effects.h"
#include "baker/art/lettering.h"
#include "baker/art/placement.h"
#include "baker/art/svg_drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

constexpr int kDeepestNesting = 24;
constexpr double kWidestImage = 2048;
constexpr double kOpenWidth = 1280;
constexpr double kOverhang = 0.5; // how far a template may draw outside its box, as a share of the longer side

/// A box to draw in: it starts at the origin of the canvas's pen.
struct Stage {
    Canvas& canvas;
    Size size;
    const TemplateLibrary& library;
    Phase phase;
    int depth = 0;
};

void paintLayers(const std::vector<Layer>& layers, const Stage& stage);

/// One use of a template: carries out its body from top to bottom.
class TemplateRun {
public:
    TemplateRun(const Stage& stage, Scope scope)
        : m_stage(stage), m_scope(std::move(scope)), m_svg(stage.library.palette()) {
        // The closure keeps the address of this object, so a run must not be copied or moved once
        // it is built.
        m_scope.call = [this](std::string_view name, const auto& arguments) { return m_svg.call(name, arguments); };
    }

    void draw(const Template& entry, const Layer& layer) {
        bindArguments(layer, entry.parameters, m_scope);
        run(entry.body);
        m_svg.flush(m_stage.canvas);
    }

private:
    void run(const std::vector<Element>& elements) {
        // A run has a single scope: what a let or a counter sets inside a repeat or an if is still
        // there after it.
        for (const Element& element : elements) {
            if (element.name == "let")
                for (const auto& [name, expression] : element.attributes)
                    m_scope.values[name] = evaluate(expression, m_scope);
            else if (element.name == "if" || element.name == "repeat")
                repeat(element);
            else if (element.name == "layers")
                drawLayers(element);
            else
                addSvg(element);
        }
    }

    /// `<repeat i="count">` counts `i` up from 0; `<if test="...">` is a repeat of at most one.
    void repeat(const Element& element) {
        if (element.attributes.size() != 1)
            fail("<{}> takes one attribute", element.name);
        const auto& [counter, expression] = element.attributes.front();
        const double value = toNumber(evaluate(expression, m_scope));
        // The index runs while it is below the count, so 2.5 gives three rounds, and zero or less
        // gives none. Any value but 0 passes an if, a negative one too.
        const double count = element.name == "if" ? value != 0 : value;
        for (int index = 0; index < count; ++index) {
            m_scope.set(counter, index);
            run(element.children);
        }
    }

    void drawLayers(const Element& element) {
        if (m_svg.isInsideElement())
            fail("<layers> cannot stand inside an SVG element");
        // SVG is collected until it is flushed. What stands before the layers has to be painted
        // now, or it would end up on top of them.
        m_svg.flush(m_stage.canvas);
        // Values are filled in before the text is parsed, so they can supply options or whole
        // layers.
        paintLayers(parseLayers(substitute(element.text, m_scope)), m_stage);
    }

    void addSvg(const Element& element) {
        m_svg.open(element, m_scope);
        run(element.children);
        m_svg.close();
    }

    const Stage& m_stage;
    Scope m_scope;
    SvgDrawing m_svg;
};

Scope scopeOf(const Stage& stage) {
    Scope scope;
    scope.set("w", stage.size.width);
    scope.set("h", stage.size.height);
    scope.set("s", std::min(stage.size.width, stage.size.height));
    scope.set("t", stage.phase.turn());
    // Moves the origin to the centre and makes 100 units span the shorter side: a box of 200 by
    // 100 gives translate(100 50) and scale 1. It needs w, h and s, so it comes last.
    scope.values["fit"] = substitute("translate({w/2} {h/2}) scale({s/100})", scope);
    return scope;
}

void drawContent(const Layer& layer, const Stage& stage) {
    if (layer.name.empty())
        return paintLayers(layer.group, stage);

    within(layer.name, [&] {
        Scope scope = scopeOf(stage);
        // Letterings are looked up first, so a template of the same name is never reached from
        // here.
        if (const auto lettering = findLettering(layer.name)) {
            bindArguments(layer, lettering->parameters, scope);
            return lettering->draw(stage.canvas.pen(), scope, stage.library.palette());
        }
        const Template& entry = stage.library.find(layer.name);
        // The body of a template finds its templates and colours in the library that it came from,
        // not in that of its user.
        const Stage own{stage.canvas, stage.size, *entry.library, stage.phase, stage.depth};
        TemplateRun(own, scope).draw(entry, layer);
    });
}

void transform(cairo_matrix_t& matrix, const Placement& placement) {
    // The last call acts on a point first: the box is centred on the origin, then zoomed, rotated
    // and moved. The placement's x and y are therefore where the centre goes, and zoom and
    // rotation leave it there.
    cairo_matrix_translate(&matrix, placement.x, placement.y);
    cairo_matrix_rotate(&matrix, placement.degrees * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, placement.zoomX, placement.zoomY);
    cairo_matrix_translate(&matrix, -placement.size.width / 2, -placement.size.height / 2);
}

/// The pixels of `canvas` that a box can touch, with `reach` more pixels on every side.
PixelRect areaOf(Size box, const cairo_matrix_t& matrix, double reach, const Canvas& canvas) {
    // At 2 pixels a unit and without rotation, a box of 100 by 40 has an overhang of 50, so it
    // spans 200 pixels to either side of its centre and 140 up and down. The absolute values below
    // make the spans cover a rotated box as well.
    const double overhang = kOverhang * std::max(box.width, box.height);
    const double halfWidth = box.width / 2 + overhang, halfHeight = box.height / 2 + overhang;
    const double spanX = std::abs(matrix.xx) * halfWidth + std::abs(matrix.xy) * halfHeight + reach;
    const double spanY = std::abs(matrix.yx) * halfWidth + std::abs(matrix.yy) * halfHeight + reach;
    double x = box.width / 2, y = box.height / 2;
    cairo_matrix_transform_point(&matrix, &x, &y);

    // The area is cut to the canvas plus the reach, since something just outside can still throw a
    // blur or shadow into it. For a box further away the size comes out as zero or less, which the
    // caller checks.
    const int left = int(std::max(x - spanX, -reach)), top = int(std::max(y - spanY, -reach));
    const int right = int(std::min(x + spanX + 1, canvas.width() + reach));
    const int bottom = int(std::min(y + spanY + 1, canvas.height() + reach));
    return {left, top, right - left, bottom - top};
}

// If several are given, clip goes before cut and cut before add. Clip paints only where the canvas
// already has ink, and cut erases there.
cairo_operator_t operatorOf(const Layer& layer) {
    if (layer.has("clip"))
        return CAIRO_OPERATOR_ATOP;
    if (layer.has("cut"))
        return CAIRO_OPERATOR_DEST_OUT;
    return layer.has("add") ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER;
}

void composite(cairo_t* pen, const Canvas& sheet, PixelRect area, cairo_operator_t how, double alpha) {
    cairo_save(pen);
    // The area is already in pixels, so the matrix must not act on it again. Restoring gives the
    // next layer its matrix and operator back.
    cairo_identity_matrix(pen);
    cairo_set_operator(pen, how);
    cairo_set_source_surface(pen, sheet.surface(), area.x, area.y);
    cairo_paint_with_alpha(pen, alpha);
    cairo_restore(pen);
}

/// Every layer is drawn on a sheet of its own, so that its effects and its inner clips touch nothing else.
void paintLayer(const Layer& layer, const Stage& stage) {
    constexpr double kSmallestZoom = 1e-3;
    const Placement placement = place(layer, stage.size, stage.phase);
    cairo_matrix_t matrix;
    cairo_get_matrix(stage.canvas.pen(), &matrix);
    // Measured before the layer's own transform, so zooming a layer does not widen its outline or
    // shadow.
    const double scale = std::hypot(matrix.xx, matrix.yx);
    transform(matrix, placement);
    const PixelRect area = areaOf(placement.size, matrix, effectReach(layer) * scale, stage.canvas);
    // An invisible layer ends here, before its content is looked up. A zoom of almost nothing must
    // not get through either, as Cairo puts a pen into an error state when its matrix cannot be
    // inverted.
    if (std::min({placement.size.width, placement.size.height, placement.alpha}) <= 0 ||
        std::min(area.width, area.height) <= 0 || std::abs(placement.zoomX * placement.zoomY) < kSmallestZoom)
        return;

    Canvas sheet(area.width, area.height);
    // Pixel area.x, area.y of the canvas becomes pixel 0, 0 of the sheet.
    matrix.x0 -= area.x;
    matrix.y0 -= area.y;
    cairo_set_matrix(sheet.pen(), &matrix);
    drawContent(layer, {sheet, placement.size, stage.library, stage.phase, stage.depth + 1});
    applyEffects(sheet, layer, stage.library.palette(), scale);
    // The alpha comes last, so it fades the effects together with the layer.
    composite(stage.canvas.pen(), sheet, area, operatorOf(layer), placement.alpha);
}

void paintLayers(const std::vector<Layer>& layers, const Stage& stage) {
    // The depth grows by one with each layer inside another. A template that uses itself would
    // never end, and honest nesting beyond the limit is refused as well.
    if (stage.depth > kDeepestNesting)
        fail("a template uses itself");
    for (const Layer& layer : layers)
        paintLayer(layer, stage);
}

Canvas trimmedSideways(const Canvas& canvas) {
    const PixelRect ink = canvas.inkBounds();
    // Rounded up to a multiple of the density, so that the halved image has a whole width: 37
    // pixels of ink become 38.
    const int width = (ink.width + kDensity - 1) / kDensity * kDensity;
    return canvas.cropped({ink.x, 0, width, canvas.height()});
}

} // namespace

Canvas paintRecipe(std::string_view recipe, const TemplateLibrary& library, Phase phase) {
    // Taking the size off the front leaves just the layers in the recipe for the parser below.
    const auto sides = split(takeWord(recipe), 'x');
    if (sides.size() != 2)
        fail("expected: NAME WIDTHxHEIGHT LAYERS");
    const bool isOpen = sides[0] == "*";
    const Size size{isOpen ? kOpenWidth : std::round(toNumber(sides[0])), std::round(toNumber(sides[1]))};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kWidestImage)
        fail("each side is from 1 to {}", kWidestImage);

    Canvas canvas(int(size.width) * kDensity, int(size.height) * kDensity);
    cairo_scale(canvas.pen(), kDensity, kDensity);
    paintLayers(parseLayers(recipe), {canvas, size, library, phase});
    return isOpen ? trimmedSideways(canvas) : std::move(canvas);
}

} // namespace baker
