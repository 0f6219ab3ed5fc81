#pragma once

#include "games/hilo/room/hilo_screen.h"
#include "table/private_room.h"

namespace common {
class StringListId;
} // namespace common

namespace hilo {

/// The nine-seat Hi-Lo table: the seats round the board, the bowl, the clock and the history of the throws.
///
/// A round is the server's: its start shakes the bowl, the betting clock runs while the server takes bets, and its end
/// lifts the bowl, lights the winning areas and pays each seat that still holds the winner. A snapshot paints the
/// table anew, and cancels whatever the last round still had to show.
class RoomController : public HiloScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    bool settling() const override { return m_pending.has_value(); }

private:
    // The stay at the table
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReloginSnapshot(const ReloginSnapshot& snapshot);
    void applyTable(const TableRecord& table, const std::vector<PastThrow>& history);
    void onSitDown(const SitDownRsp& answer);
    void onBroadcastSitDown(const BroadcastSitDown& sat);
    void onStandUp(const StandUpRsp& answer);
    void onBroadcastStandUp(const BroadcastStandUp& stood);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onSeatTapped(int seatId);

    // The round
    void onGameStart(const GameStarted&);
    void onGameEnd(const GameEnd& end);
    /// The dice are in sight: the areas that they won light, and the history takes them, once a round.
    void showOutcome();
    void settle();
    void showReturns(const std::vector<EndSeat>& records);
    /// The areas lit are the server's where it lists them, else those the last throw won.
    void settleSnapshot(const TableRecord& table, const std::vector<PastThrow>& history,
                        const std::optional<std::vector<AreaRecord>>& lit);
    void clearGame();

    void show();
    void buildSeats();
    void wireButtons();
    void tipTheCroupier();
    void onThrown(const wire::SendPropRsp& prop);
    void croupierSays(const common::StringListId& lines);

    std::optional<GameEnd> m_pending; ///< told, and not yet paid on the seats
    bool m_outcomeShown = false;      ///< the pending round's dice are lit and in the history
    core::Timer m_thanks;
    std::optional<table::AcceptedInvitation> m_accepted; ///< left for once the server lets the player go
};

} // namespace hilo
