/*
 * Packs frames behind a 12-byte header and cuts them out of a stream again. feed() collects bytes,
 * each next() takes at most one frame, and m_start marks how much of the buffer has been handed
 * out.
 */
#include "wire/frame.h"

#include "wire/fields.h"

namespace wire {

namespace {

struct Header {
    std::uint32_t bodySize = 0;
    std::uint16_t version = 0;
    std::uint16_t gameId = 0;
    std::uint32_t command = 0;

    void fields(auto& io) { io(bodySize, version, gameId, command); }
};

} // namespace

std::string encodeFrame(const Frame& frame) {
    const auto bodySize = static_cast<std::uint32_t>(frame.body.size());
    return encode(Header{bodySize, frame.version, frame.gameId, frame.command}) + frame.body;
}

void FrameSplitter::feed(std::string_view bytes) {
    if (m_oversized)
        return;
    // Frames already handed out are dropped here in one go.
    m_buffer.erase(0, std::exchange(m_start, 0));
    m_buffer += bytes;
}

std::optional<Frame> FrameSplitter::next() {
    const std::string_view waiting = std::string_view(m_buffer).substr(m_start);
    if (waiting.size() < kHeaderSize)
        return std::nullopt;
    const auto header = decode<Header>(waiting);
    // Tested before the wait for the body. m_start then stays put, so later calls meet the same
    // header and give nothing too.
    m_oversized = header.bodySize > kMaxBodySize;
    if (m_oversized || waiting.size() < kHeaderSize + header.bodySize)
        return std::nullopt;
    m_start += kHeaderSize + header.bodySize;
    return Frame{header.command, header.version, header.gameId,
                 std::string(waiting.substr(kHeaderSize, header.bodySize))};
}

} // namespace wire
