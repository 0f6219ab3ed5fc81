#pragma once

#include "engine/bitmap.h"

#include <memory>

namespace engine {

struct Texture;

/// Something the renderer can draw: an image or a text. It knows its size at once, and makes its pixels only when it
/// is first drawn.
class Picture {
public:
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// In design units, whatever the density of its pixels.
    Size size() const { return m_size; }

    /// Gives the pixels back; they are made again when next drawn.
    void release() const { m_textures.clear(); }

    /// Whether it has been drawn, and keeps its pixels.
    bool hasPixels() const { return !m_textures.empty(); }

    /// Whether a frame has ever drawn it: pixels made ahead for a picture that never showed are the first to go.
    bool everDrawn() const { return m_drawn; }

protected:
    struct Raster {
        Bitmap bitmap; ///< with premultiplied alpha
        Rect covers;   ///< where the bitmap lies, in the picture's units; a text's ink may stand out of its box
    };

    explicit Picture(Size size) : m_size(size) {}

private:
    friend class TextureStore;
    friend class Renderer;

    /// The pixels per design unit that this picture has where `wanted` of them would show.
    virtual float densityFor(float wanted) const = 0;
    virtual Raster rasterise(float density) const = 0;

    Size m_size;
    mutable std::vector<std::shared_ptr<Texture>> m_textures; ///< one for each density it is drawn at
    mutable bool m_drawn = false;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace engine
