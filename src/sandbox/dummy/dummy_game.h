#pragma once

#include "sandbox/dummy/dummy_table.h"
#include "sandbox/table/tables.h"

namespace sandbox::dummy {

/// Serves Dummy, and lets a script stack its deck.
class DummyGame : public Module {
public:
    DummyGame(Server& server, Tables& tables);

    /// The hand at the player's table, or null: what a test compares the screen with.
    const Round* roundOf(Uid uid) const;

private:
    void stackDeck(Arguments& arguments);

    Tables& m_tables;
    std::optional<StackedDeck> m_stacked;
};

} // namespace sandbox::dummy
