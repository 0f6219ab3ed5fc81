#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// The largest body, packed or expanded. A peer that sends more loses its connection.
inline constexpr std::size_t kMaxBodySize = 1 << 20;

inline constexpr std::size_t kHeaderSize = 12;

/// One packet on the hall socket; docs/protocol.md gives the bytes.
struct Frame {
    std::uint32_t command = 0;
    std::uint16_t version = 0;
    std::uint16_t gameId = 0; ///< The header's third value: the game id, or a sub-version.
    std::string body;

    bool operator==(const Frame&) const = default;
};

/// The header and the body.
std::string encodeFrame(const Frame& frame);

/// Cuts a stream into frames, however its bytes were split or joined on the way.
class FrameSplitter {
public:
    void feed(std::string_view bytes);

    /// The next frame that has arrived whole.
    std::optional<Frame> next();

    /// A header announced a body above kMaxBodySize: no frame follows, and the connection should be closed.
    bool oversized() const { return m_oversized; }

private:
    std::string m_buffer;
    std::size_t m_start = 0;
    bool m_oversized = false;
};

} // namespace wire
