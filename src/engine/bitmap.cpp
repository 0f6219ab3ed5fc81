/*
 * Loads PNG and JPEG pictures into plain RGBA arrays, writes them back as PNG, shrinks them and
 * compares two frames. `load` first asks `measure`, which takes the size from the file's header,
 * so a picture with a side above the limit is refused before SDL_image allocates room for it. The
 * header parsers share a reader whose failure sticks, and `measure` checks it once at the end.
 */
#include "engine/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Downloaded pictures come from strangers, and a few bytes of header can ask for gigabytes.
constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Once a read or a seek fails, later calls leave the file alone, so a parser may run on and have
// `good` checked afterwards.
class HeaderReader {
public:
    explicit HeaderReader(const std::string& file) : m_file(std::fopen(file.c_str(), "rb"), &std::fclose) {}

    bool good() const { return m_file && m_good; }
    void skip(long bytes) { m_good = good() && std::fseek(m_file.get(), bytes, SEEK_CUR) == 0; }

    std::uint32_t bigEndian(int bytes) {
        std::uint32_t value = 0;
        while (good() && bytes-- > 0) {
            const int byte = std::fgetc(m_file.get());
            m_good = byte != EOF;
            // At the end of the file a 0xff is shifted in, so the value means something only while
            // `good` holds. Bytes 0xff and 0xd8 give 0xffd8.
            value = value << 8 | static_cast<std::uint8_t>(byte);
        }
        return value;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    bool m_good = true;
};

// `measure` has read 2 of the signature's 8 bytes, so 6 remain, then 4 of chunk length and 4 of
// chunk type: 14 up to the width. Braces evaluate left to right, which keeps the width's read
// before the height's.
PixelSize pngSize(HeaderReader& reader) {
    constexpr int kRestOfSignatureAndChunkHead = 14;
    reader.skip(kRestOfSignatureAndChunkHead);
    return {static_cast<int>(reader.bigEndian(4)), static_cast<int>(reader.bigEndian(4))};
}

PixelSize jpegSize(HeaderReader& reader) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    while (reader.good()) {
        const std::uint32_t marker = reader.bigEndian(2);
        const long length = reader.bigEndian(2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            reader.skip(1);
            // The file has the height first, so it is read ahead of the braces that start with the
            // width.
            const auto height = static_cast<int>(reader.bigEndian(2));
            return {static_cast<int>(reader.bigEndian(2)), height};
        }
        // The length counts its own two bytes. A smaller one would seek backwards and could loop
        // for ever; the empty size returned instead is refused by `measure`.
        if (length < 2)
            break;
        reader.skip(length - 2);
    }
    return {};
}

} // namespace

Bitmap Bitmap::filled(PixelSize size, Pixel pixel) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.width) * size.height, pixel)};
}

std::optional<PixelSize> Bitmap::measure(const std::string& file) {
    constexpr std::uint32_t kPngStart = 0x8950;
    constexpr std::uint32_t kJpegStart = 0xffd8;
    HeaderReader reader(file);
    const std::uint32_t start = reader.bigEndian(2);
    const PixelSize size = start == kPngStart ? pngSize(reader) : start == kJpegStart ? jpegSize(reader) : PixelSize{};
    if (!reader.good() || size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    if (!measure(file))
        return std::nullopt;
    Surface surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // All rows are read as one run, so the surface's pitch must be exactly four bytes a pixel.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    return Bitmap{{surface->w, surface->h}, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

bool Bitmap::savePng(const std::string& file) const {
    // The surface borrows the vector's memory rather than copying it, and freeing it leaves the
    // pixels alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.width, size.height,
                                                             32, size.width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// Works in place, and a second call would darken translucent pixels again.
void Bitmap::premultiply() {
    // SDL does this for ARGB only, but all that matters to it is that alpha is the top byte.
    const int pitch = size.width * 4;
    SDL_PremultiplyAlpha(size.width, size.height, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
}

Bitmap Bitmap::halved() const {
    Bitmap half{{(size.width + 1) / 2, (size.height + 1) / 2}, {}};
    half.pixels.reserve(static_cast<std::size_t>(half.size.width) * half.size.height);
    for (int y = 0; y < size.height; y += 2) {
        for (int x = 0; x < size.width; x += 2) {
            // On an odd side the last column or row is paired with itself, so 5 by 3 pixels become
            // 3 by 2.
            const int right = std::min(x + 1, size.width - 1);
            const int below = std::min(y + 1, size.height - 1);
            const Pixel four[]{at(x, y), at(right, y), at(x, below), at(right, below)};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Adding 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
                return static_cast<std::uint8_t>(
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4);
            };
            half.pixels.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return half;
}

std::string framesDiffer(const Bitmap& parts, const Bitmap& whole) {
    if (parts.size != whole.size)
        return "the sizes differ";
    constexpr int kRounding = 3;
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kRounding; };
    std::size_t count = 0;
    std::string first;
    for (int y = 0; y < parts.size.height; ++y)
        for (int x = 0; x < parts.size.width; ++x) {
            const Pixel a = parts.at(x, y);
            const Pixel b = whole.at(x, y);
            // Colours may lie 3 apart, as 100 and 103 do, but alpha must match exactly.
            if (near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && a.a == b.a)
                continue;
            if (count++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
        }
    return count == 0 ? "" : std::to_string(count) + " pixels differ, the first at " + first;
}

} // namespace engine
