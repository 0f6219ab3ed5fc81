/*
 * Looks up a packet's command number in the table of readers and runs the match.
 */
#include "hall/net/socket_processer.h"

namespace hall {

bool SocketProcesser::onReceivePacket(int command, wire::Reader& reader) const {
    const auto found = m_readers.find(command);
    if (found == m_readers.end())
        return false;
    found->second(reader);
    // Also true for an oversized packet, which its reader drops without dispatching it.
    return true;
}

std::vector<int> SocketProcesser::commands() const {
    std::vector<int> commands;
    commands.reserve(m_readers.size());
    for (const auto& [command, reader] : m_readers)
        commands.push_back(command);
    return commands;
}

} // namespace hall
