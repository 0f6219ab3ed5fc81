/*
 * Turns the reply of the get-table-id exchange into text lines for the log and encodes its request
 * into a body; the reader keeps the lines, the writer keeps nothing.
 */
#include "legacy/games/lobby_packets/lobby_packets.h"

#include "core/logging.h"

#include <fmt/format.h>

namespace legacy {

bool LobbyReader::readPacket(int command, std::string_view body) {
    // Another command returns before m_lines is touched, so lines() still gives the last matching
    // reply.
    if (command != wire::GetTableIdRsp::kCommand)
        return false;
    wire::GetTableIdRsp reply;
    wire::Reader reader(body);
    reader(reply);
    m_lines = {fmt::format("tableId = {}", reply.tableId), fmt::format("isInTable = {}", reply.isInTable),
               fmt::format("gameLevel = {}", reply.gameLevel), fmt::format("gameId = {}", reply.gameId)};
    // The tag is held as a view, so the text given to the constructor must outlive the reader.
    const core::TaggedPrint log(m_tag);
    for (const std::string& line : m_lines)
        log.info("{}", line);
    return false;
}

std::string LobbyWriter::onGetTableId(wire::Short gameLevel, wire::Int gameId) {
    core::overridePrint("LobbyWriter").info("onGetTableId");
    wire::GetTableIdReq request{.gameLevel = gameLevel, .gameId = gameId};
    wire::Writer writer;
    writer(request);
    return writer.body();
}

} // namespace legacy
