#pragma once

#include "sandbox/hilo/dealer_table.h"
#include "sandbox/table/tables.h"

#include <map>
#include <set>

namespace sandbox::hilo {

/// Serves both Hi-Lo rooms, and lets a script fix the dice, refuse a bet and give a bot the bank.
class HiloGame : public Module {
public:
    HiloGame(Server& server, Tables& tables);

    /// The banker room's tables, so many of each of its two levels, stand open from the start.
    static constexpr int kStandingDealerTables = 3;

    /// The rows of both room lists, in their order: the nine-seat room's, then the banker room's.
    const std::vector<HiloRoom>& rooms() const { return m_rooms; }

    /// The player's table, or null: what a test compares the screen with.
    const HiloTable* tableOf(Uid uid) const;
    const DealerTable* dealerTableOf(Uid uid) const;
    /// In the order of their ids, those that a restart brought back first.
    std::vector<const DealerTable*> dealerTables() const;

private:
    void addDealerGame(Server& server, Tables& tables);
    void countDealerHeads(Json& online) const;
    WebReply tip(Server& server, const WebCall& call);
    void addBadges(Server& server);
    /// The banker of a banker table puts on his badge, and his table sees it.
    void wearBadge(Server& server, Uid banker);
    HiloRoom roomAt(int level) const;

    Tables& m_tables;
    std::vector<HiloRoom> m_rooms;
    Rigging m_rigging;
    std::set<int> m_dealerTables;        ///< they stand open as long as the server runs
    std::map<Uid, std::string> m_badges; ///< the picture of each banker's badge, once he has earned it
};

/// One row of a Hi-Lo room list: 22 columns, the level first.
HiloRoom readRoom(const Json& row, int gameId);

} // namespace sandbox::hilo
