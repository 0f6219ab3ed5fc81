/*
 * Finds the handler for a command number and runs it; a second handler for the same number is
 * refused with an exception when it is added.
 */
#include "sandbox/hall/packet_router.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace sandbox {

bool PacketRouter::route(Uid uid, int command, std::string_view body) const {
    const auto found = m_handlers.find(command);
    if (found == m_handlers.end())
        return false;
    // The copy keeps the function alive while it runs, even if the handler destroys this router
    // and its map.
    const Handler running = found->second;
    running(uid, body);
    return true;
}

void PacketRouter::add(int command, Handler handler) {
    if (!m_handlers.emplace(command, std::move(handler)).second)
        throw std::logic_error(fmt::format("two handlers for packet {:#x}", command));
}

} // namespace sandbox
