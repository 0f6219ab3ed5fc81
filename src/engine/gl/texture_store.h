#pragma once

#include "engine/gl/damage.h"
#include "engine/gl/shelf_packer.h"
#include "engine/picture.h"

#include <utility>

namespace engine {

/// One OpenGL texture: an atlas page, or a single large picture.
struct TexturePage {
    unsigned id = 0;
    PixelSize size;
    ShelfPacker packer{size};
    std::vector<ShelfPacker::Slot> freed; ///< the frame being painted may still show these
};

/// A picture's pixels on the graphics card.
struct Texture {
    std::shared_ptr<TexturePage> page; ///< null when the picture has no pixels
    std::optional<ShelfPacker::Slot> slot;
    Rect covers;       ///< in the picture's units
    Rect uv;           ///< the same area in the page, from 0 to 1
    PixelSize pixels;  ///< the same area's size in texels
    float density = 0; ///< what it was rasterised for

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2 uvOf(Vec2 point) const {
        return {uv.x + (point.x - covers.x) / covers.width * uv.width,
                uv.y + (point.y - covers.y) / covers.height * uv.height};
    }
};

/// Uploads pictures when they are first drawn. Texts and small images share atlas pages, so that they batch.
/// A picture may go at any time; OpenGL is called only from this class's own functions, with its context current.
class TextureStore {
public:
    const Texture& textureOf(const Picture& picture, float wantedDensity);

    /// For what is drawn without a picture.
    const Texture& white();

    /// Takes back what the pictures that are gone had. Call it between frames.
    void sweep();

    /// Changes with every upload: the same quads may then show something else.
    std::uint64_t revision() const { return m_revision; }

    /// Where texels were written since this was last asked.
    std::vector<TextureUpload> takeUploads() { return std::exchange(m_uploads, {}); }
    std::size_t bytes() const;

private:
    void upload(Texture& texture, const Bitmap& bitmap);
    void uploadToAtlas(Texture& texture, const Bitmap& bitmap);

    std::vector<std::shared_ptr<TexturePage>> m_atlases;
    std::vector<std::shared_ptr<TexturePage>> m_singles;
    Texture m_white;
    std::uint64_t m_revision = 0;
    std::vector<TextureUpload> m_uploads;
};

} // namespace engine
