#include "base/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace base::zlib {

std::string compress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (::compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

Expanded expand(std::string_view stream, std::size_t maxSize) {
    z_stream state{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                   .avail_in = static_cast<uInt>(stream.size())};
    std::string bytes;
    std::array<char, 1 << 14> block;
    int status = inflateInit(&state);
    while (status == Z_OK && bytes.size() <= maxSize) {
        state.next_out = reinterpret_cast<Bytef*>(block.data());
        state.avail_out = block.size();
        status = inflate(&state, Z_NO_FLUSH);
        bytes.append(block.data(), block.size() - state.avail_out);
    }
    inflateEnd(&state);

    if (bytes.size() > maxSize)
        return {.fault = Fault::TooLarge};
    if (status != Z_STREAM_END)
        return {.fault = Fault::Damaged};
    return {.bytes = std::move(bytes)};
}

} // namespace base::zlib
