#pragma once

#include "engine/decoder.h"
#include "engine/picture.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Paths;

/// The image files in use, shared by path. `name@2x.png` beside `name.png` is taken on screens that can show it.
class Images {
public:
    explicit Images(const Paths& paths);
    ~Images();

    /// `path` is absolute or lies under the image search paths. Never null: a file that is missing or is no image is
    /// logged, and gives a picture of size 0 that draws nothing.
    PicturePtr load(std::string_view path);

    /// What pixels made ahead wait for: the frame that first draws them, or a texture made between frames. A texture
    /// spares that frame its upload, but takes room on the graphics card for as long as the picture is held: for what
    /// the next tap shows, such as a popup's sheets, not for what a table may draw some time.
    enum class Ahead { Pixels, Texture };

    /// Starts making the pixels of one of these images on another thread, for it is about to be drawn: from the file
    /// that a draw at the expected density reads, `name@2x.png` where that is finer.
    void decodeAhead(const PicturePtr& picture, Ahead ahead = Ahead::Pixels);

    /// One of the images whose pixels were made ahead to become textures and that nothing has drawn since, so that
    /// the engine can make it a texture between frames; null when none is ready.
    PicturePtr takeDecodedAhead();

    /// Whether pixels are still being made ahead, or wait to become textures.
    bool decodingAhead() { return !m_decoder.idle() || !m_ahead.empty(); }

    /// Window pixels per design unit, as the pictures are mostly drawn.
    void expectDensity(float density) { m_density = density; }
    float expectedDensity() const { return m_density; }

    /// For a file that may rightly be absent: asking logs nothing.
    bool exists(std::string_view path) const;

    /// Every path that `load` could not find. Tests and the gallery fail on any.
    const std::set<std::string>& missing() const { return m_missing; }
    void forgetMissing() { m_missing.clear(); }

    /// Drops the images that nothing has held for longest, once they take up too much. The engine calls it.
    void trim();

private:
    class Image;

    PicturePtr loadFile(const std::string& file);

    const Paths& m_paths;
    std::unordered_map<std::string, std::shared_ptr<Image>> m_loaded;
    std::set<std::string> m_missing;
    std::vector<std::weak_ptr<const Image>> m_ahead; ///< on their way, or waiting for their textures
    std::uint64_t m_loads = 0;
    float m_density = 1;
    Decoder m_decoder; ///< last, so that its thread stops first
};

} // namespace engine
