/*
 * Gathers the SVG text of a template and draws it through librsvg. Opening and closing elements
 * appends markup to either the definitions or the body, while the paint functions hand back
 * colours or references to gradients and filters kept by id. Flushing joins paints, definitions
 * and body into one document, renders it and empties the body. The definitions and paints outlast
 * a flush, so later bodies can still refer to them.
 */
#include "baker/art/svg_drawing.h"

#include <librsvg/rsvg.h>

namespace baker {
namespace {

std::string escaped(const std::string& text) {
    // GLib allocates the escaped copy, so it is copied once more and released with `g_free`.
    char* markup = g_markup_escape_text(text.c_str(), -1);
    std::string result = markup;
    g_free(markup);
    return result;
}

void render(const std::string& document, Canvas& canvas) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, document.size(), &error)) {
        const RsvgRectangle viewport{0, 0, double(canvas.width()), double(canvas.height())};
        cairo_save(canvas.pen());
        // The document already carries the pen's transform; leaving it on the pen too would apply
        // it twice.
        cairo_identity_matrix(canvas.pen());
        rsvg_handle_render_document(handle, canvas.pen(), &viewport, &error);
        cairo_restore(canvas.pen());
        g_object_unref(handle);
    }
    // Covers both a document that did not parse and one that failed to render. The message is
    // copied before its owner is freed, and the handle and pen are already released and restored
    // when this throws.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw BakeError(message);
    }
}

} // namespace

void SvgDrawing::open(const Element& element, const Scope& scope) {
    std::string tag = '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        tag += fmt::format(" {}=\"{}\"", name, escaped(substitute(value, scope)));
    // Pushed before `target()` is asked, so that an outermost `defs` puts its own tag into the
    // definitions along with its content.
    m_open.push_back(element.name);
    target() += tag + '>' + escaped(substitute(element.text, scope));
}

// Needs an open element. The tag is written before the pop, so it lands in the same text as its
// opening tag.
void SvgDrawing::close() {
    target() += "</" + m_open.back() + '>';
    m_open.pop_back();
}

std::optional<std::string> SvgDrawing::call(std::string_view name, const Scope::Arguments& arguments) {
    // The filter region reaches one box size beyond each side, since the default margin of a tenth
    // would cut off a wide blur.
    if (name == "blur")
        return reference("filter", R"(x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB")",
                         fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", toNumber(arguments[0])));
    if (name == "light" || name == "mid" || name == "dark" || name == "deep") {
        const Colour colour = m_palette.find(arguments[0]);
        return (name == "light"  ? colour.light
                : name == "mid"  ? colour.mid
                : name == "dark" ? colour.dark
                                 : colour.deep)
            .hex();
    }
    // Scales the alpha that the colour already has: 0.5 faded by 0.5 gives 0.25.
    if (name == "fade" && arguments.size() == 2) {
        Rgba tone = m_palette.find(arguments[0]).mid;
        tone.alpha *= toNumber(arguments[1]);
        return tone.hex();
    }
    if (name == "linear" || name == "radial") {
        const Colour colour = m_palette.find(arguments[0]);
        const std::vector stops{colour.light, colour.mid, colour.dark};
        return name == "linear" ? gradient("linearGradient", R"(x2="0" y2="1")", stops)
                                : gradient("radialGradient", R"(cy=".38" r=".75")", stops);
    }
    if (name == "down" || name == "across" || name == "orb") {
        std::vector<Rgba> stops;
        for (const std::string& argument : arguments)
            stops.push_back(m_palette.find(argument).mid);
        // SVG runs a linear gradient from left to right by default, so `across` needs no
        // attributes and `down` turns it.
        return gradient(name == "orb" ? "radialGradient" : "linearGradient", name == "down" ? R"(x2="0" y2="1")" : "",
                        stops);
    }
    // An empty result tells the caller that no paint function here matches, which includes `fade`
    // with other than two arguments.
    return std::nullopt;
}

// Needs every element closed, or the assembled document would not be well formed.
void SvgDrawing::flush(Canvas& canvas) {
    if (m_body.empty())
        return;
    std::string paints;
    for (const auto& [id, paint] : m_paints)
        paints += paint;

    // The transform goes into the document, since librsvg sizes its filters for an upright viewport.
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.pen(), &matrix);
    // SVG lists a matrix by columns, hence xx and yx before xy and yy.
    render(fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{})svg"
                       R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
                       canvas.width(), canvas.height(), paints, m_definitions, matrix.xx, matrix.yx, matrix.xy,
                       matrix.yy, matrix.x0, matrix.y0, m_body),
           canvas);
    m_body.clear();
}

std::string SvgDrawing::reference(const std::string& tag, const std::string& attributes, const std::string& content) {
    // The id comes from the content, so equal requests share one entry. The leading letter keeps
    // it a valid XML name when the digest starts with a digit.
    const std::string id = 'p' + digestOf(tag + attributes + content);
    m_paints[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, id, attributes, content);
    return fmt::format("url(#{})", id);
}

std::string SvgDrawing::gradient(const std::string& tag, const std::string& attributes,
                                 const std::vector<Rgba>& stops) {
    std::string content;
    // Three stops lie at 0, 0.5 and 1. The first is set apart because a lone stop would divide
    // zero by zero.
    for (std::size_t index = 0; index < stops.size(); ++index)
        content += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                               index == 0 ? 0 : double(index) / double(stops.size() - 1), stops[index].hex());
    return reference(tag, attributes, content);
}

} // namespace baker
