/*
 * Rasterises pictures on demand and places their pixels in shared atlas pages or in textures of
 * their own. Each picture holds its textures, and each texture shares ownership of its page, so
 * the count of owners tells `sweep` which pages are unused. A texture that goes merely notes its
 * slot on the page; `sweep` later makes the slot available again. Uploads are recorded as they
 * happen, for comparing frames.
 */
#include "engine/gl/texture_store.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

constexpr PixelSize kAtlasSize{2048, 1024};
constexpr int kMaxAtlasHeight = 400;
constexpr int kMaxAtlasArea = 200'000;

/// As many as an image has. A text has a new one for every size that the window is dragged to.
constexpr std::size_t kMostDensities = 5;

// The 2 is the border's width. These limits also ensure that an empty page has room for the
// bordered bitmap, without which the loop in `uploadToAtlas` would not end.
bool suitsAtlas(PixelSize size) {
    return size.width + 2 <= kAtlasSize.width && size.height <= kMaxAtlasHeight &&
           size.width * size.height <= kMaxAtlasArea;
}

std::shared_ptr<TexturePage> makePage(PixelSize size, const Pixel* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return std::make_shared<TexturePage>(TexturePage{.id = id, .size = size});
}

/// The bitmap with its edges repeated once, so that filtering never reaches a neighbour in the atlas.
Bitmap withBorder(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap bordered{{width + 2, height + 2}, {}};
    bordered.pixels.reserve(static_cast<std::size_t>(width + 2) * (height + 2));
    for (int y = -1; y <= height; ++y) {
        // Clamping makes rows -1 and `height` repeat the first and last rows. The bitmap must not
        // be empty, which `upload` has checked.
        const Pixel* row = &bitmap.pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width];
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + width);
        bordered.pixels.push_back(row[width - 1]);
    }
    return bordered;
}

void deleteUnused(std::vector<std::shared_ptr<TexturePage>>& pages) {
    std::erase_if(pages, [](const auto& page) {
        // A count of 1 means that the store's own list is the last owner.
        if (page.use_count() > 1)
            return false;
        glDeleteTextures(1, &page->id);
        return true;
    });
}

} // namespace

Texture::~Texture() {
    // No OpenGL here, since a picture may go while the context is not current. The texels stay
    // untouched until `sweep`, so a frame in progress can still show them.
    if (slot)
        page->freed.push_back(*slot);
}

const Texture& TextureStore::textureOf(const Picture& picture, float wantedDensity) {
    const float density = picture.densityFor(wantedDensity);
    auto& textures = picture.m_textures;
    for (const auto& texture : textures)
        if (texture->density == density)
            return *texture;

    // The front is the density that was added first, not the one least recently used.
    if (textures.size() == kMostDensities)
        textures.erase(textures.begin());
    const Picture::Raster raster = picture.rasterise(density);
    Texture& texture = *textures.emplace_back(std::make_shared<Texture>());
    texture.covers = raster.covers;
    texture.density = density;
    upload(texture, raster.bitmap);
    return texture;
}

const Texture& TextureStore::white() {
    if (!m_white.page) {
        m_white.covers = {0, 0, 1, 1};
        upload(m_white, Bitmap::filled({1, 1}, {255, 255, 255, 255}));
    }
    return m_white;
}

void TextureStore::upload(Texture& texture, const Bitmap& bitmap) {
    // The page stays null and the revision unchanged.
    if (bitmap.empty())
        return;
    ++m_revision;
    texture.pixels = bitmap.size;
    if (suitsAtlas(bitmap.size))
        return uploadToAtlas(texture, bitmap);
    texture.page = m_singles.emplace_back(makePage(bitmap.size, bitmap.pixels.data()));
    texture.uv = {0, 0, 1, 1};
    // A page's name may be one that a page deleted a moment ago had.
    m_uploads.push_back({texture.page->id, texture.uv});
}

void TextureStore::uploadToAtlas(Texture& texture, const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    for (std::size_t index = 0; !texture.slot; ++index) {
        if (index == m_atlases.size())
            m_atlases.push_back(makePage(kAtlasSize, nullptr));
        // A page that has no room is replaced by the next on the following pass, and a new page is
        // added after the last.
        texture.page = m_atlases[index];
        texture.slot = texture.page->packer.take(bordered.size);
    }
    const auto [x, y, width] = *texture.slot;
    glBindTexture(GL_TEXTURE_2D, texture.page->id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, bordered.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());
    const Affine toUv = Affine::scaling({1.0 / kAtlasSize.width, 1.0 / kAtlasSize.height});
    // The border is left out of `uv` but counted as written. For a picture 50 wide in a slot at x
    // 100, `uv` spans texels 101 to 151 and the upload 100 to 152.
    texture.uv = toUv.bounds({x + 1, y + 1, bitmap.size.width, bitmap.size.height});
    m_uploads.push_back({texture.page->id, toUv.bounds({x, y, width, bordered.size.height})});
}

void TextureStore::sweep() {
    deleteUnused(m_singles);
    deleteUnused(m_atlases);
    // Slots return only now because a new upload could otherwise overwrite texels that the frame
    // being painted refers to.
    for (const auto& atlas : m_atlases) {
        for (const auto& slot : atlas->freed)
            atlas->packer.giveBack(slot);
        atlas->freed.clear();
    }
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    // An atlas page counts in full, however little of it is taken.
    for (const auto* pages : {&m_atlases, &m_singles})
        for (const auto& page : *pages)
            total += sizeof(Pixel) * page->size.width * page->size.height;
    return total;
}

} // namespace engine
