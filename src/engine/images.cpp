#include "engine/images.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

/// Enough for a closed popup's pictures to be still there when it is opened again.
constexpr float kUnusedBytesKept = 12 << 20;

/// Stretched up to this, an image looks as good as one of twice the density, and takes a quarter of the memory.
constexpr float kMostStretch = 1.1F;
constexpr float kLeastDensity = 1.0F / 8;

/// Tells a file from the one that had its name before: downloads and patches replace files in place.
using FileStamp = std::tuple<ino_t, off_t, time_t, long>;

FileStamp stampOf(const std::string& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::string doubleOf(std::string file) {
    return file.insert(std::min(file.rfind('.'), file.size()), "@2x");
}

} // namespace

class Images::Image : public Picture {
public:
    Image(std::string file, PixelSize size) : Picture(size.rect().size()), m_file(std::move(file)) {}

    float bytes() const { return size().width * size().height * sizeof(Pixel) * m_density * m_density; }

    FileStamp stamp;
    std::uint64_t lastLoad = 0;

    /// Unless it has pixels or is on its way already.
    bool decodeAhead(Decoder& decoder, float wanted) const {
        if (m_ahead || hasPixels() || size().empty())
            return false;
        m_aheadFile = fileFor(densityFor(wanted));
        m_ahead = decoder.queue(m_aheadFile);
        return true;
    }

    bool decodedAhead() const { return m_ahead && Decoder::done(*m_ahead); }
    bool awaitsDecoding() const { return m_ahead != nullptr; }

    /// For an image that nothing shows: pixels made ahead would wait for ever, at four bytes a pixel.
    void forgetAhead() const { m_ahead.reset(); }

private:
    // Linear filtering skips pixels of an image shown at under half its size, so such a one is halved beforehand.
    float densityFor(float wanted) const override {
        float density = 2;
        while (density > kLeastDensity && wanted <= density / 2 * kMostStretch)
            density /= 2;
        return density;
    }

    /// The file that a draw at that density reads.
    std::string fileFor(float density) const {
        const std::string doubled = doubleOf(m_file);
        return density > 1 && base::fileExists(doubled) ? doubled : m_file;
    }

    Raster rasterise(float density) const override {
        if (size().empty())
            return {};
        const std::string file = fileFor(density);
        const bool doubled = file != m_file;
        const auto ahead = std::exchange(m_ahead, nullptr);
        auto bitmap = ahead && m_aheadFile == file ? Decoder::take(*ahead) : Decoder::decode(file);
        if (!bitmap) {
            base::log::warn("cannot decode the image {}", m_file);
            return {};
        }
        m_density = doubled ? 2 : m_density;
        for (float left = density; left < 1; left *= 2)
            bitmap = bitmap->halved();
        return {std::move(*bitmap), Rect({}, size())};
    }

    std::string m_file;
    mutable float m_density = 1;
    mutable std::shared_ptr<Decoder::Job> m_ahead;
    mutable std::string m_aheadFile;
};

Images::Images(const Paths& paths) : m_paths(paths) {}

Images::~Images() = default;

PicturePtr Images::load(std::string_view path) {
    if (const auto file = m_paths.findImage(path))
        if (auto image = loadFile(*file))
            return image;
    if (m_missing.emplace(path).second)
        base::log::warn("missing image \"{}\"", path);
    return std::make_shared<Image>("", PixelSize{});
}

PicturePtr Images::loadFile(const std::string& file) {
    const FileStamp stamp = stampOf(file);
    auto found = m_loaded.find(file);
    if (found == m_loaded.end() || found->second->stamp != stamp) {
        const auto size = Bitmap::measure(file);
        if (!size)
            return nullptr;
        found = m_loaded.insert_or_assign(file, std::make_shared<Image>(file, *size)).first;
        found->second->stamp = stamp;
    }
    found->second->lastLoad = ++m_loads;
    return found->second;
}

void Images::decodeAhead(const PicturePtr& picture, Ahead ahead) {
    if (auto image = std::dynamic_pointer_cast<const Image>(picture))
        if (image->decodeAhead(m_decoder, m_density) && ahead == Ahead::Texture)
            m_ahead.push_back(std::move(image));
}

PicturePtr Images::takeDecodedAhead() {
    // Those drawn, dropped or forgotten since have nothing more to wait for.
    std::erase_if(m_ahead, [](const auto& ahead) {
        const auto image = ahead.lock();
        return !image || !image->awaitsDecoding();
    });
    for (auto ahead = m_ahead.begin(); ahead != m_ahead.end(); ++ahead)
        if (auto image = ahead->lock(); image->decodedAhead()) {
            m_ahead.erase(ahead);
            return image;
        }
    return nullptr;
}

bool Images::exists(std::string_view path) const {
    const auto file = m_paths.findImage(path);
    return file && Bitmap::measure(*file);
}

void Images::trim() {
    std::vector<decltype(m_loaded)::iterator> unused;
    for (auto entry = m_loaded.begin(); entry != m_loaded.end();)
        if (entry->second.use_count() > 1) {
            ++entry;
        } else if (entry->second->hasPixels() && !entry->second->everDrawn()) {
            // Made a texture ahead for a screen that has gone without showing it: no cache would see it again.
            entry = m_loaded.erase(entry);
        } else {
            entry->second->forgetAhead();
            unused.push_back(entry++);
        }
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second->lastLoad > b->second->lastLoad; });

    float bytes = 0;
    for (const auto entry : unused) {
        bytes += entry->second->bytes();
        if (bytes > kUnusedBytesKept)
            m_loaded.erase(entry);
    }
}

} // namespace engine
