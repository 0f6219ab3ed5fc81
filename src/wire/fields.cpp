/*
 * Moves big-endian numbers and length-prefixed strings between a body and its fields. Reads go
 * through take(), which hands over a whole field or nothing, and the Writer appends in the same
 * layout.
 */
#include "wire/fields.h"

#include "base/zip.h"
#include "wire/frame.h"

namespace wire {

std::optional<std::string_view> Reader::take(std::size_t size) {
    if (size > m_rest.size()) {
        // The stump of a cut field must not be taken for a narrower one after it.
        m_rest = {};
        m_ranShort = true;
        return std::nullopt;
    }
    const std::string_view bytes = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return bytes;
}

std::optional<std::uint64_t> Reader::takeNumber(std::size_t size) {
    const auto bytes = take(size);
    if (!bytes)
        return std::nullopt;
    std::uint64_t bits = 0;
    // Unsigned bytes keep a high bit from spreading upwards; 01 02 gives 258.
    for (const unsigned char byte : *bytes)
        bits = bits << 8 | byte;
    return bits;
}

std::optional<std::string> Reader::readString() {
    const auto size = takeNumber(sizeof(std::uint32_t));
    // The length is unsigned, so FF FF FF FF asks for 4294967295 bytes instead of turning
    // negative.
    const auto bytes = size ? take(*size) : std::nullopt;
    return bytes ? std::optional(std::string(*bytes)) : std::nullopt;
}

std::optional<std::string> Reader::readBinary() {
    const auto stream = readString();
    if (!stream || m_oversized)
        return std::nullopt;
    // All compressed strings of a body share one allowance: after 1000000 expanded bytes, the next
    // may have 48576.
    auto [text, fault] = base::zlib::expand(*stream, kMaxBodySize - m_expandedSize);
    m_expandedSize += text.size();
    m_oversized = fault == base::zlib::Fault::TooLarge;
    return fault == base::zlib::Fault::None ? std::optional(std::move(text)) : std::nullopt;
}

void Reader::read(std::string& text) {
    if (auto received = readString())
        text = std::move(*received);
}

void Writer::putNumber(std::int64_t value, std::size_t size) {
    // Highest byte first: for two bytes the shifts are 8, then 0.
    while (size-- > 0)
        m_body += static_cast<char>(value >> 8 * size);
}

void Writer::writeString(std::string_view text) {
    writeInt(std::ssize(text));
    m_body += text;
}

void Writer::writeBinary(std::string_view text) {
    writeString(base::zlib::compress(text));
}

} // namespace wire
