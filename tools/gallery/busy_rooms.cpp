/*
 * Seats sandbox bots at a game's tables, pairing each count with a room by position. The dealer
 * game uses the tables that already stand, while other games get a table opened in each room that
 * is to have bots.
 */
#include "gallery/busy_rooms.h"

#include "gallery/stage.h"
#include "games/hilo/protocol/commands.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/server.h"
#include "sandbox/table/tables.h"

#include <algorithm>

namespace gallery {

namespace {

void seatBots(sandbox::Table& table, int count) {
    // Stops early once seatBot() reports that it could seat no one.
    for (int seated = 0; seated < count && table.seatBot(); ++seated) {
    }
}

} // namespace

void fillRooms(Stage& stage, int gameId, std::span<const int> botsPerRoom) {
    sandbox::Server& server = stage.sandboxServer();
    auto& tables = server.module<sandbox::Tables>();
    if (gameId == ::hilo::kDealerGameId) {
        // The banker room's tables stand open from the start; each is a line of its list.
        const auto standing = server.module<sandbox::hilo::HiloGame>().dealerTables();
        for (std::size_t i = 0; i < std::min(standing.size(), botsPerRoom.size()); ++i)
            seatBots(*tables.byId(standing[i]->id()), botsPerRoom[i]);
        return;
    }
    const auto rooms = tables.roomsOf(gameId);
    for (std::size_t i = 0; i < std::min(rooms.size(), botsPerRoom.size()); ++i) {
        // Opening comes before seating, so a zero must be skipped here or it would leave an empty
        // table: {3, 0, 2} opens tables in the first and third rooms only.
        if (botsPerRoom[i] > 0)
            seatBots(tables.open(rooms[i]), botsPerRoom[i]);
    }
}

} // namespace gallery
