#pragma once

#include "engine/paint.h"
#include "engine/picture.h"

#include <span>
#include <vector>

namespace engine {

struct DrawList;
class TextureStore;

/// Arrays that the caller owns. A primitive with an index beyond the vertices is left out.
struct Mesh {
    Primitive primitive = Primitive::Triangles;
    std::span<const Vec2> vertices;
    std::span<const std::uint16_t> indices;
    const Picture* picture = nullptr; ///< optional; used with one texture coordinate per vertex
    std::span<const Vec2> texCoords;  ///< 0 to 1 from the picture's top left
    std::span<const Tint> colors;     ///< optional, one per vertex
};

/// Takes one frame's drawing calls, back to front. Paint everything every time: the renderer skips what lies outside
/// the clip and batches the rest, and a frame equal to the last one never reaches the graphics card.
class Renderer {
public:
    /// `view` maps screen pixels to the pixels of the window; `density` is window pixels per design unit.
    Renderer(DrawList& list, TextureStore& textures, PixelSize screen, const Affine& view, float density);

    void draw(const Picture& picture, const Sprite& sprite, const Paint& paint);
    void draw(const Mesh& mesh, const Paint& paint);

    /// A plain rectangle in the colour of the paint's tint.
    void fill(const Rect& rect, const Paint& paint);

    /// Until the matching `popClip`, draws only inside `rect` (screen pixels) and the clips around it.
    void pushClip(const Rect& rect);
    void popClip();

private:
    DrawList& m_list;
    TextureStore& m_textures;
    Affine m_view;
    float m_density;
    std::vector<Rect> m_clips; ///< in window pixels; the first is the screen
};

} // namespace engine
