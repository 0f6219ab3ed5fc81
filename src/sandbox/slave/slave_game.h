#pragma once

#include "sandbox/slave/slave_table.h"
#include "sandbox/table/private_rooms.h"
#include "sandbox/table/tables.h"

namespace sandbox::slave {

/// Serves Slave, its private tables opened without a card, and lets a script stack its deck.
class SlaveGame : public Module {
public:
    SlaveGame(Server& server, Tables& tables, PrivateRooms& rooms);

    /// The table at which the player sits or watches, or null: what a test compares the screen with.
    const SlaveTable* tableOf(Uid uid) const;

private:
    void stackDeck(Arguments& arguments);
    void refuse(Arguments& arguments);

    Tables& m_tables;
    std::optional<StackedDeck> m_stacked;
};

} // namespace sandbox::slave
