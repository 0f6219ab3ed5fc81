#pragma once

#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "sandbox/table/tables.h"

namespace sandbox::mixed_ten {

/// Serves Mixed Ten, and lets a script stack its deck.
class MixedTenGame : public Module {
public:
    MixedTenGame(Server& server, Tables& tables);

    /// The player's table, or null: what a test compares the screen with.
    const MixedTenTable* tableOf(Uid uid) const;

    /// The hand at the player's table, or null.
    const Round* roundOf(Uid uid) const;

private:
    void stackDeck(Arguments& arguments);
    void refuseMove(Arguments& arguments);

    Server& m_server;
    Tables& m_tables;
    std::optional<StackedDeck> m_stacked;
};

} // namespace sandbox::mixed_ten
