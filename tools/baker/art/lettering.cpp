/*
 * Draws text, icons and emoji into a box at the pen's origin and lists the parameters that these
 * and the QR code take. Text and icons take the same path: the string is laid out at a fixed size,
 * its ink is measured, a matrix fits that ink into the box, and the outlines are then stroked and
 * filled. Emoji are bitmaps without outlines, so they are rendered first and scaled as a picture.
 */
#include "baker/art/lettering.h"

#include "baker/art/effects.h"
#include "baker/art/qr_code.h"
#include "engine/whole_words.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr auto kIconNames = "/usr/share/fonts-font-awesome/less/variables.less";
constexpr double kLayoutSize = 100; // texts are set at this size and scaled as outlines
constexpr double kEmojiSize = 109;  // the size of the font's bitmaps
// The height of a line's body as a share of the font size: 71.4 of 100 for pure ASCII, and the
// next value for a text with any other character.
constexpr double kCapitalHeight = 0.714;
constexpr double kThaiHeight = 0.62;
constexpr double kNarrowestSqueeze = 0.82;
constexpr double kSlant = 0.18;

// The comma behind the last family ends the list, so that Pango reads what follows as a style and
// takes no part of a family name for one.
constexpr std::pair<std::string_view, const char*> kFaces[] = {
    {"sans", "Noto Sans,Noto Sans Thai,WenQuanYi Micro Hei, Bold"},
    {"plain", "Noto Sans,Noto Sans Thai,WenQuanYi Micro Hei,"},
    {"serif", "Noto Serif,Noto Serif Thai, Bold"},
    {"looped", "Noto Sans,Noto Looped Thai, Bold"},
};

using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

Layout layOut(const std::string& text, const char* face, double size) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Hinting would fit shapes and advances to the pixels of the layout size, and the later
    // scaling would magnify those shifts.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context.
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_from_string(face);
    // An absolute size is in device units rather than points, so the resolution of the font map
    // has no say in it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    engine::keepWordsWhole(layout.get());
    // Pango would draw a box for a missing glyph, so the bake stops instead of putting one into an
    // image.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        fail("no font has all of \"{}\"", text);
    return layout;
}

struct Bounds {
    double x, y, width, height;
};

Bounds inkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    // An empty text or one of spaces has no ink. The unit box keeps the divisions by width and
    // height in the callers away from zero.
    if (ink.width <= 0)
        return {0, 0, 1, 1};
    return {pango_units_to_double(ink.x), pango_units_to_double(ink.y), pango_units_to_double(ink.width),
            pango_units_to_double(ink.height)};
}

/// A gradient face inside an outline, standing on a ledge of the outline's colour.
struct Finish {
    Colour face;
    Rgba edge;
    double stroke;
    double depth;

    /// `size` is what the stroke and the depth are shares of.
    Finish(const Scope& arguments, const Palette& palette, double size) : face(palette.find(arguments.text("colour"))) {
        const std::string& edgeName = arguments.text("edge");
        // "deep" is not looked up by name: it means the deep tone of the face's own colour.
        edge = edgeName == "deep" ? face.deep : palette.find(edgeName).mid;
        // A fully transparent edge takes up no room, so the letters may fill the whole box.
        // Otherwise a share of .09 at font size 62 makes a stroke of 5.58.
        stroke = edge.alpha > 0 ? arguments.number("stroke") * size : 0;
        depth = edge.alpha > 0 ? arguments.number("depth") * size : 0;
    }

    Bounds roomIn(const Scope& arguments) const {
        // The stroke needs room on all four sides, the ledge only below. A box of 200 by 100 with
        // stroke 5 and depth 4 leaves 190 by 86. The minimum of 1 keeps the later scales positive
        // when the edge is larger than the box.
        return {stroke, stroke, std::max(1.0, arguments.number("w") - 2 * stroke),
                std::max(1.0, arguments.number("h") - 2 * stroke - depth)};
    }

    /// Paints the pen's path; the gradient runs from `top` to `bottom`.
    void paint(cairo_t* pen, double top, double bottom) const {
        cairo_path_t* path = cairo_copy_path(pen);
        setSource(pen, edge);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on its path, so half of this width lies outside the letter; the fill
        // then covers the inner half.
        cairo_set_line_width(pen, 2 * stroke);
        // The drop of 0 has to come last: its path is preserved and is the one that the fill at
        // the end uses. The half drop closes the gap between the ledge and the letter.
        for (const double drop : {depth, depth / 2, 0.0}) {
            cairo_new_path(pen);
            cairo_translate(pen, 0, drop);
            cairo_append_path(pen, path);
            cairo_translate(pen, 0, -drop);
            cairo_stroke_preserve(pen);
        }
        cairo_path_destroy(path);

        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
        for (const auto& [offset, tone] : {std::pair{0.1, face.light}, {0.6, face.mid}, {1.0, lowestTone()}})
            cairo_pattern_add_color_stop_rgba(gradient, offset, tone.red, tone.green, tone.blue, tone.alpha);
        cairo_set_source(pen, gradient);
        // The pen holds its own reference to the gradient by now.
        cairo_pattern_destroy(gradient);
        cairo_fill(pen);
    }

    /// Letters stop short of the dark tone, which would sink into their outline.
    Rgba lowestTone() const {
        // Only the colour is averaged: a red of 0.6 in mid and 0.2 in dark gives 0.4, while the
        // alpha is that of dark.
        return {(face.mid.red + face.dark.red) / 2, (face.mid.green + face.dark.green) / 2,
                (face.mid.blue + face.dark.blue) / 2, face.dark.alpha};
    }
};

void addOutlines(cairo_t* pen, const Layout& layout, const cairo_matrix_t& placing) {
    // Cairo transforms points as they join the path, and restoring brings back the matrix but
    // keeps the path. The stroke is therefore drawn with the caller's matrix, and its width is
    // neither scaled nor squeezed with the letters.
    cairo_save(pen);
    cairo_transform(pen, &placing);
    cairo_move_to(pen, 0, 0);
    pango_cairo_layout_path(pen, layout.get());
    cairo_restore(pen);
}

/// 0 for left, 0.5 for centre, 1 for right.
double alignmentOf(const Scope& arguments) {
    const std::string& align = arguments.text("align");
    if (align != "left" && align != "centre" && align != "right")
        fail("align is left, centre or right");
    return align == "left" ? 0 : align == "right" ? 1 : 0.5;
}

Layout layOutText(const Scope& arguments, double font, double width) {
    std::string text = arguments.text("words");
    // A backslash followed by an n, as typed in a recipe, becomes a line break.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
        text.replace(at, 2, "\n");
    const auto* face = std::ranges::find_if(kFaces, [&](auto& entry) { return entry.first == arguments.text("face"); });
    if (face == std::end(kFaces))
        fail("face is sans, plain, serif or looped");

    Layout layout = layOut(text, face->second, kLayoutSize);
    // Doubled, the shares 0, 0.5 and 1 are Pango's values for left, centre and right.
    pango_layout_set_alignment(layout.get(), PangoAlignment(2 * alignmentOf(arguments)));
    // The layout has its own size, so the width is converted to it: 300 units at font size 50
    // become 600. A text that is made smaller later keeps these line breaks.
    if (arguments.number("wrap") != 0)
        pango_layout_set_width(layout.get(), pango_units_from_double(width * kLayoutSize / font));
    return layout;
}

void drawText(cairo_t* pen, const Scope& arguments, const Palette& palette) {
    const double font = arguments.number("font");
    const Finish finish(arguments, palette, font);
    const Bounds room = finish.roomIn(arguments);
    const Layout layout = layOutText(arguments, font, room.width);
    const double slant = arguments.number("slant") * kSlant;
    Bounds ink = inkOf(layout);
    // The slant moves a point left by its distance below the layout's top. The bottom of the ink
    // moves furthest and sets the new left edge: with a slant of .18 and ink from 20 to 100, the
    // edge moves by 18 and the width grows by 14.4.
    ink.x -= slant * (ink.y + ink.height);
    ink.width += slant * ink.height;

    // A text that is too wide is first squeezed a little, and only then made smaller.
    const double fitX = room.width / ink.width;
    // Take ink 200 wide, font size 50 and enough height. A room of 90 gives a fitX of .45, so the
    // height stays at .5 and just the width is squeezed. A room of 60 gives .3, and the height
    // drops to .3 / .82 = .366.
    const double scaleY = std::min({font / kLayoutSize, room.height / ink.height, fitX / kNarrowestSqueeze});
    const double scaleX = std::min(scaleY, fitX);
    // The free width is shared out by the alignment. Subtracting the scaled ink.x puts the ink,
    // not the layout's origin, at that place.
    const double x = room.x + (room.width - ink.width * scaleX) * alignmentOf(arguments) - ink.x * scaleX;

    // One line is centred by the body of its letters, so that a set of them shares a baseline whatever their marks.
    const bool isBlock = pango_layout_get_line_count(layout.get()) > 1;
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
    const double body = kLayoutSize * (g_str_is_ascii(arguments.text("words").c_str()) ? kCapitalHeight : kThaiHeight);
    const double top = isBlock ? ink.y : baseline - body;
    const double bottom = isBlock ? ink.y + ink.height : baseline;
    const double highest = room.y - ink.y * scaleY;
    const double centred = room.y + (room.height - (top + bottom) * scaleY) / 2;
    const double lowest = room.y + room.height - (ink.y + ink.height) * scaleY;
    // Wrapped text starts at the top of the room. Otherwise the centred place is held between the
    // two limits, so that tall marks or descenders push the line away from its centre rather than
    // out of the room.
    const double y = arguments.number("wrap") != 0 ? highest : std::max(highest, std::min(centred, lowest));

    addOutlines(pen, layout, {scaleX, 0, -slant * scaleX, scaleY, x, y});
    finish.paint(pen, y + top * scaleY, y + bottom * scaleY);
}

/// The largest placing of `ink` in the middle of `room`.
cairo_matrix_t fit(Bounds ink, Bounds room) {
    // The smaller ratio wins, so the ink fits both ways: 50 by 100 in a room of 200 by 100 keeps
    // scale 1 and is centred with 75 free on either side.
    const double scale = std::min(room.width / ink.width, room.height / ink.height);
    return {scale,
            0,
            0,
            scale,
            room.x + room.width / 2 - (ink.x + ink.width / 2) * scale,
            room.y + room.height / 2 - (ink.y + ink.height / 2) * scale};
}

std::string iconCharacter(const std::string& name) {
    const std::string names = readFile(kIconNames);
    // The mark includes the colon and the quote, so a name has to match in full and the start of a
    // longer one does not count. The four hex digits of the character follow the backslash.
    const std::string mark = fmt::format("@fa-var-{}: \"\\", name);
    const auto at = names.find(mark);
    if (at == std::string::npos)
        fail("Font Awesome 4 has no icon \"{}\"", name);
    // GLib writes no terminating zero, so the buffer starts out filled with them.
    char utf8[8] = {};
    g_unichar_to_utf8(std::stoi(names.substr(at + mark.size(), 4), nullptr, 16), utf8);
    return utf8;
}

void drawIcon(cairo_t* pen, const Scope& arguments, const Palette& palette) {
    // An icon has no font size, so its stroke and depth are shares of the shorter side of the box.
    const Finish finish(arguments, palette, std::min(arguments.number("w"), arguments.number("h")));
    const Layout layout = layOut(iconCharacter(arguments.text("name")), "FontAwesome", kLayoutSize);
    const Bounds ink = inkOf(layout);
    const cairo_matrix_t placing = fit(ink, finish.roomIn(arguments));
    addOutlines(pen, layout, placing);
    finish.paint(pen, placing.y0 + ink.y * placing.yy, placing.y0 + (ink.y + ink.height) * placing.yy);
}

void drawEmoji(cairo_t* pen, const Scope& arguments, const Palette&) {
    const Layout layout = layOut(arguments.text("character"), "Noto Color Emoji", kEmojiSize);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const Canvas bitmap(width, height);
    pango_cairo_show_layout(bitmap.pen(), layout.get());

    // The fit goes by the pixels that were really drawn, so the empty margins of the glyph do not
    // make the emoji smaller.
    const PixelRect ink = bitmap.inkBounds();
    const cairo_matrix_t placing = fit({double(ink.x), double(ink.y), double(ink.width), double(ink.height)},
                                       {0, 0, arguments.number("w"), arguments.number("h")});
    // The matrix has to be set before the source, because Cairo ties a source to the coordinates
    // in force when it is set. The filter belongs to that source and so comes after it.
    cairo_transform(pen, &placing);
    cairo_set_source_surface(pen, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_GOOD);
    cairo_paint(pen);
}

} // namespace

// The order of the parameters is that of positional arguments. The fallback for the font makes it
// 62 in a box 100 high.
std::optional<Lettering> findLettering(std::string_view name) {
    if (name == "text")
        return Lettering{{{"words", ""},
                          {"colour", "#fff"},
                          {"font", "{h*.62}"},
                          {"edge", "none"},
                          {"stroke", ".09"},
                          {"depth", "0"},
                          {"face", "sans"},
                          {"align", "centre"},
                          {"slant", "0"},
                          {"wrap", "0"}},
                         drawText};
    if (name == "icon")
        return Lettering{{{"name", ""}, {"colour", "#fff"}, {"edge", "none"}, {"stroke", ".06"}, {"depth", "0"}},
                         drawIcon};
    if (name == "emoji")
        return Lettering{{{"character", ""}}, drawEmoji};
    if (name == "qr")
        return Lettering{{{"text", ""}, {"colour", "#1d1030"}}, drawQrCode};
    return std::nullopt;
}

} // namespace baker
