#pragma once

#include "games/hilo/room/models.h"
#include "table/private_room.h"
#include "table/room_screen.h"

namespace common {
class StringListId;
} // namespace common

namespace hall::message {
struct loginserver;
} // namespace hall::message

namespace hilo {

class Board;
class Bowl;
class ChipFlights;
class History;
class Payout;
class ResultStep;

/// The nine-seat Hi-Lo table: the seats round the board, the bowl, the clock and the history strip.
///
/// A round is the server's: its start shakes the bowl, the betting clock runs while the server takes bets, and its end
/// lifts the bowl, lights the winning areas and pays each seat that still holds the winner. A snapshot paints the
/// table anew, and cancels whatever the last round still had to show.
class RoomController : public table::RoomScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    // What a robot's finger needs to find.
    const Table& table() const { return m_table; }
    const Board& board() const { return *m_board; }
    const Bowl& bowl() const { return *m_bowl; }
    const History& history() const { return *m_history; }
    /// The last round's end has been told and is not yet paid on the seats.
    bool settling() const { return m_pending.has_value(); }
    /// How many round ends have been paid on the seats since the room opened.
    int roundsPaid() const { return m_roundsPaid; }
    const ChipFlights& chips() const { return *m_chips; }
    const Payout& roundEnd() const { return *m_payout; }

private:
    // The stay at the table
    void onLoginError(const LoginGameErrorRsp& answer);
    void onHallLogin(const hall::message::loginserver& login);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReloginSnapshot(const ReloginSnapshot& snapshot);
    void applyTable(const TableRecord& table, const std::vector<PastThrow>& history);
    void onSitDown(const SitDownRsp& answer);
    void onBroadcastSitDown(const BroadcastSitDown& sat);
    void onStandUp(const StandUpRsp& answer);
    void onBroadcastStandUp(const BroadcastStandUp& stood);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onSeatTapped(int seatId);
    void followUsersChips();

    // The round
    void onGameStart(const GameStarted&);
    void onStartBet(const BetStarted&);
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

    Table m_table;
    Board* m_board = nullptr;
    Bowl* m_bowl = nullptr;
    History* m_history = nullptr;
    ChipFlights* m_chips = nullptr;
    Payout* m_payout = nullptr;
    ResultStep* m_result = nullptr;
    std::optional<GameEnd> m_pending; ///< told, and not yet paid on the seats
    bool m_outcomeShown = false;      ///< the pending round's dice are lit and in the history
    int m_roundsPaid = 0;
    core::Timer m_thanks;
    std::optional<table::AcceptedInvitation> m_accepted; ///< left for once the server lets the player go
};

} // namespace hilo
