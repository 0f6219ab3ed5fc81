#include "engine/text.h"

#include "base/utf8.h"
#include "engine/library_threads.h"
#include "engine/whole_words.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Pango finds the emoji font by itself. Named here, it would be preferred for digits and blanks as well.
constexpr const char* kFamilies = "Noto Sans,Noto Sans Thai,WenQuanYi Micro Hei";

// Lines keep one pitch whichever fonts they fall back to. In ems; there is room above for a vowel and a tone mark.
constexpr float kLineHeight = 1.4F;
constexpr float kBaseline = 1.05F;

// Every text is shaped at this one size and scaled to its own. Fontconfig and Pango make a font set for each size
// they are asked for, which costs tens of milliseconds the first time; unhinted, with unrounded positions, the glyphs
// and their advances scale exactly, so only the size at which they are drawn differs.
constexpr float kShapingSize = 24;
// Pango counts in ints of 1/1024 pixel.
constexpr float kMaxShapedWidth = 1'000'000;

constexpr float kRimWidth = 0.09F; // ems
constexpr Color kRimColor{24, 8, 28};
constexpr float kRimOpacity = 0.62F;

// Limits that keep a hostile text within what Pango's integers and a texture can hold.
constexpr std::size_t kMaxBytes = 32'000;
constexpr float kMaxFontSize = 400;
constexpr float kMaxWrapWidth = 100'000;
constexpr float kMaxRasterSide = 8000;
constexpr float kMaxRasterArea = 16'000'000;

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

float fromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

struct Font {
    std::string families;
    bool bold = false;
    bool underline = false;
    bool outline = false;
};

Font parseFont(std::string_view name) {
    Font font;
    while (!name.empty()) {
        const std::string_view word = name.substr(0, name.find(' '));
        name.remove_prefix(std::min(word.size() + 1, name.size()));
        if (word == kFontTextBold)
            font.bold = true;
        else if (word == kFontTextUnderLine)
            font.underline = true;
        else if (word == kFontTextOutline)
            font.outline = true;
        else
            font.families.append(font.families.empty() ? "" : " ").append(word);
    }
    font.families.append(font.families.empty() ? "" : ",").append(kFamilies);
    return font;
}

std::string printable(std::string_view text, bool multiLines) {
    std::string clean = base::utf8::truncateBytes(base::utf8::sanitize(text), kMaxBytes);
    const auto isControl = [multiLines](unsigned char byte) { return byte < ' ' && !(multiLines && byte == '\n'); };
    std::replace_if(clean.begin(), clean.end(), isControl, ' ');
    return clean;
}

Rect united(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    const Vec2 corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {corner, {std::max(a.right(), b.right()) - corner.x, std::max(a.bottom(), b.bottom()) - corner.y}};
}

/// The lines of a layout, placed in a box.
struct Lines {
    struct Line {
        PangoLayoutLine* glyphs;
        Vec2 start; ///< on the baseline
    };

    std::vector<Line> lines;
    float scale = 1; ///< from the shaping size to the text's
    Size size;
    Rect content;
    Rect ink;
};

Lines placeLines(PangoLayout* layout, const TextStyle& style) {
    Lines placed;
    placed.scale = style.fontSize / kShapingSize;
    const auto scaled = [&](int units) { return fromPango(units) * placed.scale; };
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const float pitch = Typesetter::lineHeight(style.fontSize);
    const Size needed{scaled(logical.width), pitch * static_cast<float>(pango_layout_get_line_count(layout))};
    const Vec2 anchor = anchorOf(style.align);

    placed.size = {needed.width > style.box.width ? std::ceil(needed.width) : style.box.width,
                   std::max(needed.height, style.box.height)};
    placed.content = {{(placed.size.width - needed.width) * anchor.x, (placed.size.height - needed.height) * anchor.y},
                      needed};
    float baseline = placed.content.y + kBaseline * style.fontSize;
    for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next, baseline += pitch) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        pango_layout_line_get_extents(glyphs, &ink, &logical);
        const Vec2 start{(placed.size.width - scaled(logical.width)) * anchor.x, baseline};
        placed.lines.push_back({glyphs, start});
        placed.ink =
            united(placed.ink, {start + Vec2{scaled(ink.x), scaled(ink.y)}, {scaled(ink.width), scaled(ink.height)}});
    }
    return placed;
}

void setSource(cairo_t* cairo, Color color, float opacity) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
}

} // namespace

class Typesetter::Shaper {
public:
    Shaper() : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        awaitLibraryThreadsAtExit();
        // Unhinted advances make a text measure the same at every density.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(m_context, FALSE);
        pango_context_set_language(m_context, pango_language_from_string("th"));
    }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;
    ~Shaper() { g_object_unref(m_context); }

    /// The caller owns the result.
    PangoLayout* shape(const std::string& text, const TextStyle& style, const Font& font) const {
        PangoLayout* layout = pango_layout_new(m_context);
        setFont(layout, font, kShapingSize);
        pango_layout_set_auto_dir(layout, FALSE);
        pango_layout_set_single_paragraph_mode(layout, !style.multiLines);
        if (style.box.width > 0 && (style.multiLines || style.ellipsize)) {
            const float width = std::min(style.box.width, kMaxWrapWidth) * kShapingSize / style.fontSize;
            pango_layout_set_width(layout, pango_units_from_double(std::min(width, kMaxShapedWidth)));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_ellipsize(layout, style.multiLines ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
        }
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        keepWordsWhole(layout);
        return layout;
    }

private:
    static void setFont(PangoLayout* layout, const Font& font, float size) {
        const Handle<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
        pango_font_description_set_family(description.get(), font.families.c_str());
        pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout, description.get());

        const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        if (font.underline)
            pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes.get());
    }

    PangoContext* m_context;
};

class Typesetter::ShapedText : public Text {
public:
    /// Takes the layout over.
    ShapedText(PangoLayout* layout, Lines lines, const TextStyle& style)
        : Text(lines.size, lines.content, static_cast<int>(lines.lines.size())),
          m_layout(layout),
          m_lines(std::move(lines)),
          m_color(style.color),
          m_outline(style.outline) {}
    ~ShapedText() override { g_object_unref(m_layout); }

private:
    Rect inked() const {
        const float margin = m_outline.width + 1;
        const Rect& ink = m_lines.ink;
        return {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
    }

    float densityFor(float wanted) const override {
        const Rect ink = inked();
        return std::min({wanted, kMaxRasterSide / std::max(ink.width, ink.height),
                         std::sqrt(kMaxRasterArea / (ink.width * ink.height))});
    }

    Raster rasterise(float density) const override {
        if (m_lines.ink.empty())
            return {};
        const Rect ink = inked();
        const Vec2 corner{std::floor(ink.x * density), std::floor(ink.y * density)};
        const PixelSize size{static_cast<int>(std::ceil(ink.right() * density - corner.x)),
                             static_cast<int>(std::ceil(ink.bottom() * density - corner.y))};
        Bitmap bitmap = Bitmap::filled(size, {0, 0, 0, 0});
        paint(bitmap, corner, density);
        for (Pixel& pixel : bitmap.pixels)
            std::swap(pixel.r, pixel.b); // Cairo writes blue first
        return {std::move(bitmap), {corner / density, size.rect().size() / density}};
    }

    void paint(Bitmap& bitmap, Vec2 corner, float density) const {
        const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.size.width,
            bitmap.size.height, bitmap.size.width * 4));
        const Handle<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
        cairo_t* cairo = owner.get();
        cairo_translate(cairo, -corner.x, -corner.y);
        cairo_scale(cairo, density, density);

        const auto eachLine = [&](auto draw) {
            for (const auto& line : m_lines.lines) {
                // A baseline on the pixel grid keeps the feet of the letters sharp.
                cairo_save(cairo);
                cairo_translate(cairo, line.start.x, std::round(line.start.y * density) / density);
                cairo_scale(cairo, m_lines.scale, m_lines.scale);
                cairo_move_to(cairo, 0, 0);
                draw(cairo, line.glyphs);
                // The path of the rim stays, in the pixels' own terms, and is stroked at the text's size.
                cairo_restore(cairo);
            }
        };
        if (m_outline.width > 0) {
            eachLine(pango_cairo_layout_line_path);
            setSource(cairo, m_outline.color, m_outline.opacity);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cairo, 2 * m_outline.width);
            cairo_stroke(cairo);
        }
        setSource(cairo, m_color, 1);
        eachLine(pango_cairo_show_layout_line);
    }

    PangoLayout* m_layout;
    Lines m_lines;
    Color m_color;
    Outline m_outline;
};

// The font map starts Fontconfig on a thread of Pango's, which the first text waits for: some 30 to 60 ms that are
// better spent beside whatever the program does before its first text.
Typesetter::Typesetter() : m_shaper(std::make_unique<Shaper>()) {}

Typesetter::~Typesetter() = default;

TextPtr Typesetter::layout(std::string_view text, const TextStyle& style) {
    const Font font = parseFont(style.font);
    TextStyle used = style;
    used.fontSize = std::clamp(style.fontSize, 1.0F, kMaxFontSize);
    if (font.outline && style.outline.width <= 0)
        used.outline = {kRimWidth * used.fontSize, kRimColor, kRimOpacity};

    PangoLayout* layout = m_shaper->shape(printable(text, used.multiLines), used, font);
    return std::make_shared<ShapedText>(layout, placeLines(layout, used), used);
}

float Typesetter::lineHeight(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

void Typesetter::addFontFolder(const std::string& folder) {
    if (FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str())))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
}

} // namespace engine
