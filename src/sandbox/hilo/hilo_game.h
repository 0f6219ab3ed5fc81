#pragma once

#include "sandbox/hilo/hilo_table.h"
#include "sandbox/table/tables.h"

namespace sandbox::hilo {

/// Serves the nine-seat Hi-Lo room, and lets a script fix the dice and refuse a bet.
class HiloGame : public Module {
public:
    HiloGame(Server& server, Tables& tables);

    /// The rows of the room list, in its order.
    const std::vector<HiloRoom>& rooms() const { return m_rooms; }

    /// The player's table, or null: what a test compares the screen with.
    const HiloTable* tableOf(Uid uid) const;

private:
    HiloRoom roomAt(int level) const;

    Tables& m_tables;
    std::vector<HiloRoom> m_rooms;
    Rigging m_rigging;
};

/// One row of a Hi-Lo room list: 22 columns, the level first.
HiloRoom readRoom(const Json& row, int gameId);

} // namespace sandbox::hilo
