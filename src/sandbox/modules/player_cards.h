#pragma once

#include "sandbox/modules/friends.h"
#include "sandbox/server.h"
#include "sandbox/table/tables.h"

namespace sandbox {

/// What a player does with another's card at a table: reads the profile, gives chips and throws props. What goes from
/// one seat to another shows at the sender's table. Asking for friendship is the Friends module's.
class PlayerCards : public Module {
public:
    /// The game whose record the accounts keep.
    static constexpr int kRecordedGame = 1008;
    /// The house dealer of a Hi-Lo table, whom props may hit too.
    static constexpr Uid kDealer = 0;

    PlayerCards(Server& server, Tables& tables, const Friends& friends);

private:
    WebReply profile(const WebCall& call) const;
    WebReply giveChips(const WebCall& call);
    WebReply throwProp(const WebCall& call);

    Server& m_server;
    Tables& m_tables;
    const Friends& m_friends;
};

} // namespace sandbox
