/*
 * Turns pictures, meshes and rectangles into textured vertices for the draw list. A sprite gets
 * its matrix first, is turned away if it cannot be seen, and then takes a texture at a fitting
 * density from the store; a QuadWriter appends its quads. A fill goes through the mesh path. In
 * both paths `use` comes before the vertices, because it names the texture, look and clip that
 * they are drawn with. The top of the clip stack serves twice: it rules out what lies outside, and
 * it travels with the state.
 */
#include "engine/renderer.h"

#include "engine/gl/draw_list.h"
#include "engine/gl/texture_store.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Colours are multiplied by the capped alpha before they become bytes. Red 0.5 at alpha 0.5 gives
// 0.25 * 255 + 0.5 = 64.25, so 64, beside an alpha of 128.
Pixel premultiplied(const Tint& tint) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0F) * 255 + 0.5F : 0);
    };
    const float alpha = std::min(tint.a, 1.0F);
    return {byte(tint.r * alpha), byte(tint.g * alpha), byte(tint.b * alpha), byte(alpha)};
}

// A blur is drawn even with a tint of zero alpha.
bool showsNothing(const Paint& paint) {
    return paint.tint.a <= 0 && paint.look.program != Program::Blur;
}

// Rounds the edges rather than the size, so that rectangles that share an edge still share it
// afterwards. From 0.4 with width 1.2 the right edge is 1.6, which gives 0 to 2.
Rect wholePixels(const Rect& rect) {
    const Vec2 corner{std::round(rect.x), std::round(rect.y)};
    return {corner, {std::round(rect.right()) - corner.x, std::round(rect.bottom()) - corner.y}};
}

Rect between(Vec2 topLeft, Vec2 bottomRight) {
    return {topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
}

/// The map that lays one rectangle on another.
Affine stretch(const Rect& from, const Rect& to) {
    // Applied from right to left: the corner of `from` goes to zero, is scaled there, and moves to
    // the corner of `to`. `from` needs a width and a height, since both divide.
    return Affine::translation(to.origin()) * Affine::scaling({to.width / from.width, to.height / from.height}) *
           Affine::translation(-from.origin());
}

/// Pixels per unit of the picture. A scale in the transform is left out: it is mostly a passing animation.
float wantedDensity(const Sprite& sprite, const Rect& source, float screenDensity) {
    // The axis that shrinks less decides, so neither loses detail. A source of 100 by 100 shown at
    // 50 by 80 gives 0.8, and with a screen density of 2 asks for 1.6. Enlarging asks for no more
    // than the screen density. A nine-grid ignores the ratio, as its corners are not scaled with
    // the target.
    const float shrink = std::max(sprite.target.width / source.width, sprite.target.height / source.height);
    const float density = screenDensity * (sprite.grid9 ? 1 : std::min(shrink, 1.0F));
    // On a halved sheet the frames would run into each other.
    return sprite.source ? std::max(density, 1.0F) : density;
}

/// The four lines that cut one axis of a nine-grid.
std::array<float, 4> gridLines(float start, float length, float near, float far) {
    // Borders that do not fit shrink in proportion. With 30 and 10 on a length of 20 the factor is
    // 0.5, and the lines fall at 0, 15, 15 and 20, which leaves the middle empty.
    const float shrink = near + far > length ? length / (near + far) : 1;
    return {start, start + near * shrink, start + length - far * shrink, start + length};
}

/// Adds the quads of one sprite.
class QuadWriter {
public:
    // The vertices and the texture are held by reference and must outlive the writer. The matrix
    // is a copy, because `snap` shifts it.
    QuadWriter(std::vector<DrawList::Vertex>& vertices, const Texture& texture, const Affine& toWindow, Pixel color)
        : m_vertices(vertices), m_texture(texture), m_toWindow(toWindow), m_color(color) {}

    void plain(const Rect& target, Rect source) {
        // At one texel per pixel the quad moves onto whole pixels and keeps its full source. At
        // other scales filtering would reach over the frame's edge, so the source is drawn in
        // instead.
        if (isTexelForPixel(target, source))
            snap(target.origin());
        else
            source = inner(source);
        add(target, source);
    }

    void grid9(const Rect& target, const Rect& source, const Insets& grid) {
        const auto x = gridLines(target.x, target.width, grid.left, grid.right);
        const auto y = gridLines(target.y, target.height, grid.top, grid.bottom);
        auto u = gridLines(source.x, source.width, grid.left, grid.right);
        auto v = gridLines(source.y, source.height, grid.top, grid.bottom);
        const Rect safe = inner(source);
        // Only lines outside the inner rectangle move, which are mostly the outer two; the cuts
        // between border and middle stay where they are.
        for (std::size_t line = 0; line < u.size(); ++line) {
            u[line] = std::min(std::max(u[line], safe.x), safe.right());
            v[line] = std::min(std::max(v[line], safe.y), safe.bottom());
        }
        // Cells without width or height are skipped. Insets with only a left and a right, for
        // instance, leave the top and bottom rows empty.
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column)
                if (x[column + 1] > x[column] && y[row + 1] > y[row])
                    add(between({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                        between({u[column], v[row]}, {u[column + 1], v[row + 1]}));
    }

    /// Half a texel inside a frame, so that stretching it does not blend in what lies beside it on its sheet.
    Rect inner(const Rect& source) const {
        // A source that is the whole of the texture has no neighbours to keep out.
        if (source == m_texture.covers)
            return source;
        // Capped by the source's own size, so that a frame narrower than a texel shrinks to its
        // middle line instead of turning inside out.
        const Vec2 half = Vec2{std::min(texel().x, source.width), std::min(texel().y, source.height)} / 2;
        return between(source.origin() + half, Vec2{source.right(), source.bottom()} - half);
    }

private:
    // Picture units per texel: 100 units kept in 200 pixels make 0.5.
    Vec2 texel() const {
        const Size pixels = m_texture.pixels.rect().size();
        return {m_texture.covers.width / pixels.width, m_texture.covers.height / pixels.height};
    }

    // A turned or skewed sprite never qualifies, while the absolute values let a mirrored one
    // pass. A target of 50 units at scale 2 covers 100 pixels, which matches a source of 50 units
    // at 0.5 units per texel.
    bool isTexelForPixel(const Rect& target, const Rect& source) const {
        constexpr float kTolerance = 0.05F;
        return m_toWindow.b == 0 && m_toWindow.c == 0 &&
               std::abs(std::abs(target.width * m_toWindow.a) - source.width / texel().x) < kTolerance &&
               std::abs(std::abs(target.height * m_toWindow.d) - source.height / texel().y) < kTolerance;
    }

    /// Centring puts many things on half pixels, where filtering would smear them.
    void snap(Vec2 corner) {
        // The extra thousandth sends a half that float error left at 10.4995 the same way as 10.5,
        // to 11. Otherwise neighbours could snap to different sides.
        const Vec2 at = m_toWindow(corner);
        m_toWindow.tx += std::floor(at.x + 0.501F) - at.x;
        m_toWindow.ty += std::floor(at.y + 0.501F) - at.y;
    }

    void add(const Rect& target, const Rect& source) {
        // Two triangles that share the diagonal from top left to bottom right, written out as six
        // vertices.
        const Vec2 near = m_texture.uvOf(source.origin());
        const Vec2 far = m_texture.uvOf({source.right(), source.bottom()});
        const DrawList::Vertex topLeft{m_toWindow(target.origin()), near, m_color};
        const DrawList::Vertex topRight{m_toWindow({target.right(), target.y}), {far.x, near.y}, m_color};
        const DrawList::Vertex bottomRight{m_toWindow({target.right(), target.bottom()}), far, m_color};
        const DrawList::Vertex bottomLeft{m_toWindow({target.x, target.bottom()}), {near.x, far.y}, m_color};
        m_vertices.insert(m_vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }

    std::vector<DrawList::Vertex>& m_vertices;
    const Texture& m_texture;
    Affine m_toWindow;
    Pixel m_color;
};

/// Strips, loops and fans become plain lists, which can share a draw call.
Primitive listKindOf(Primitive primitive) {
    // The comparison goes by the order in which Primitive declares its values, so reordering them
    // changes what is drawn as lines.
    if (primitive == Primitive::Points)
        return primitive;
    return primitive <= Primitive::Lines ? Primitive::Lines : Primitive::Triangles;
}

/// Calls `add` with the indices of each point, line or triangle.
void forEachShape(Primitive primitive, std::span<const std::uint16_t> at, auto add) {
    using Shape = std::initializer_list<std::uint16_t>;
    // Lists step over a whole shape, strips, loops and fans by one index. A fan of five indices
    // gives the triangles 0-1-2, 0-2-3 and 0-3-4.
    const std::size_t stride = primitive == Primitive::Triangles ? 3 : primitive == Primitive::Lines ? 2 : 1;
    for (std::size_t i = 0; i < at.size(); i += stride) {
        // What is left at the end and too short for a shape is dropped, except in a loop, where
        // the remainder leads the last index back to the first.
        const std::size_t left = at.size() - i;
        if (primitive == Primitive::Points)
            add(Shape{at[i]});
        else if (listKindOf(primitive) == Primitive::Lines && (left > 1 || primitive == Primitive::LineLoop))
            add(Shape{at[i], at[(i + 1) % at.size()]});
        else if (left > 2)
            add(Shape{at[primitive == Primitive::TriangleFan ? 0 : i], at[i + 1], at[i + 2]});
    }
}

} // namespace

Renderer::Renderer(DrawList& list, TextureStore& textures, PixelSize screen, const Affine& view, float density)
    : m_list(list),
      m_textures(textures),
      m_view(view),
      m_density(density),
      m_clips{wholePixels(view.bounds(screen.rect()))} {}

void Renderer::draw(const Picture& picture, const Sprite& sprite, const Paint& paint) {
    // Without a source the sprite shows the whole picture.
    const Rect source = sprite.source.value_or(Rect({}, picture.size()));
    const Affine mirror = Affine::scaling({sprite.mirrorX ? -1 : 1, sprite.mirrorY ? -1 : 1});
    // The mirror works about the target's centre, so the sprite flips in place; then come the
    // paint's transform and the view.
    const Affine toWindow = m_view * paint.transform * mirror.about(sprite.target.center());
    // An empty source has to stop here, because `wantedDensity` and `stretch` divide by its size.
    // What is skipped asks for no texture and is not marked as drawn.
    if (showsNothing(paint) || source.empty() || sprite.target.empty() ||
        toWindow.bounds(sprite.target).intersection(m_clips.back()).empty())
        return;

    const Texture& texture = m_textures.textureOf(picture, wantedDensity(sprite, source, m_density));
    picture.m_drawn = true;
    const Rect shown = sprite.source ? source.intersection(texture.covers) : texture.covers;
    if (!texture.page || shown.empty())
        return;

    DrawList::State state{.texture = texture.page->id, .look = paint.look, .clip = m_clips.back()};
    if (paint.look.program == Program::Blur)
        state.blurArea = stretch(texture.covers, texture.uv).bounds(shown);
    m_list.use(state);
    QuadWriter writer(m_list.vertices, texture, toWindow, premultiplied(paint.tint));
    // Where the texture covers only part of the source, the target shrinks with it: a source 0 to
    // 100 on a target 0 to 200, covered from 10 to 90, is drawn from 20 to 180.
    if (sprite.grid9)
        writer.grid9(sprite.target, shown, *sprite.grid9);
    else
        writer.plain(shown == source ? sprite.target : stretch(source, sprite.target).bounds(shown), shown);
}

void Renderer::draw(const Mesh& mesh, const Paint& paint) {
    // With fewer coordinates than vertices the mesh falls back to plain colour on the white
    // texture.
    const bool textured = mesh.picture && mesh.texCoords.size() >= mesh.vertices.size();
    const Texture& texture = textured ? m_textures.textureOf(*mesh.picture, m_density) : m_textures.white();
    if (textured)
        mesh.picture->m_drawn = true;
    if (showsNothing(paint) || !texture.page || mesh.indices.empty() || m_clips.back().empty())
        return;

    const Affine toWindow = m_view * paint.transform;
    const Affine toUv = stretch({0, 0, 1, 1}, texture.uv);
    // Plain meshes sample the middle of the white texture. A vertex beyond the end of the colours
    // takes the paint's tint alone.
    const auto vertexAt = [&](std::size_t index) {
        const Vec2 uv = textured ? mesh.texCoords[index] : Vec2{0.5, 0.5};
        const Tint tint = index < mesh.colors.size() ? paint.tint * mesh.colors[index] : paint.tint;
        return DrawList::Vertex{toWindow(mesh.vertices[index]), toUv(uv), premultiplied(tint)};
    };
    const Rect blurArea = paint.look.program == Program::Blur ? texture.uv : Rect{};
    m_list.use({texture.page->id, listKindOf(mesh.primitive), paint.look, m_clips.back(), blurArea});
    forEachShape(mesh.primitive, mesh.indices, [&](std::initializer_list<std::uint16_t> shape) {
        // Checked for the shape as a whole before any vertex is read: leaving out single vertices
        // would shift all later ones into wrong shapes.
        if (std::max(shape) < mesh.vertices.size())
            for (const std::uint16_t index : shape)
                m_list.vertices.push_back(vertexAt(index));
    });
}

void Renderer::fill(const Rect& rect, const Paint& paint) {
    // The mesh only refers to these arrays, which live until `draw` returns.
    constexpr std::array<std::uint16_t, 4> kIndices{0, 1, 2, 3};
    const std::array<Vec2, 4> corners{
        {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
    draw({.primitive = Primitive::TriangleFan, .vertices = corners, .indices = kIndices}, paint);
}

void Renderer::pushClip(const Rect& rect) {
    // Cut by the clip below it, so a nested clip can only shrink the area.
    m_clips.push_back(wholePixels(m_view.bounds(rect)).intersection(m_clips.back()));
}

void Renderer::popClip() {
    // The screen's own clip stays even after one pop too many, since the draws read `back()`
    // unasked.
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

} // namespace engine
