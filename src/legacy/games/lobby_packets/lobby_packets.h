#pragma once

#include "wire/table_packets.h"

#include <string>
#include <string_view>
#include <vector>

namespace legacy {

/// The older room lists' pair for the get-table-id exchange, of the Dummy and Mixed Ten packages alike: a reader
/// that only logs the reply and passes it on, and a writer of the request. No room list registers them.
class LobbyReader {
public:
    /// `tag` names the package's logger.
    explicit LobbyReader(std::string_view tag = "LobbyReader") : m_tag(tag) {}

    /// Reads a reply of 0x210, each field missing from a short body as -1, logs its fields and gives nothing, so
    /// that the socket offers the packet to its next reader. Other commands are not read.
    bool readPacket(int command, std::string_view body);

    /// The lines of the last reply read.
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::string_view m_tag;
    std::vector<std::string> m_lines;
};

class LobbyWriter {
public:
    /// The body of 0x118: the room's level in 16 bits, then the game's id in 32.
    static std::string onGetTableId(wire::Short gameLevel, wire::Int gameId);
};

} // namespace legacy
