#pragma once

#include "games/hilo/room/models.h"
#include "games/hilo/room/payout.h"
#include "table/room_screen.h"
#include "table/settle_watch.h"

namespace hall::message {
struct loginserver;
} // namespace hall::message

namespace hilo {

class Board;
class Bowl;
class ChipFlights;
class History;
class ResultStep;

/// What both Hi-Lo tables stand on, over the one room layout: the table and its seat models, the board and the chips
/// on it, the bowl with its clock, the history, the round's end and its result. A room makes its stay, its talk and
/// its seats, then the table; the two differ in their seats, in the round's end and in what the bank does.
class HiloScreen : public table::RoomScreen {
public:
    // What a robot's finger needs to find.
    const Table& table() const { return m_table; }
    const Board& board() const { return *m_board; }
    const Bowl& bowl() const { return *m_bowl; }
    const History& history() const { return *m_history; }
    const ChipFlights& chips() const { return *m_chips; }
    const Payout& roundEnd() const { return *m_payout; }
    /// How many round ends have been paid on the seats since the room opened.
    int roundsPaid() const { return m_roundsPaid; }
    /// The last round's end has been told and is not yet paid on the seats.
    virtual bool settling() const = 0;

protected:
    HiloScreen(hall::BaseState& state, const hall::RoomEntry& entry, int gameId, int seats, int mySeat);

    /// The board, the bowl, the history, the chips and the round's end, over the seats already built, with the user's
    /// chips followed on his seats and the board. The chips fly from and to the seats' views.
    void buildTable(Payout::Hooks hooks);

    /// Stakes, lights, wins, the result and the bowl go; the history and the seats stay.
    void clearTable();

    void onLoginError(const LoginGameErrorRsp& answer);
    /// After a reconnect the hall says whether the user still has a table: he logs in again there, or without one he
    /// is back where he came from.
    void onHallLogin(const hall::message::loginserver& login);
    void onStartBet(const BetStarted&);
    /// One back at the table while his round settles, who bet in it, is told how it ended for him.
    void showMissedResult(const ReloginSnapshot& snapshot);

    Table m_table;
    Board* m_board = nullptr;
    Bowl* m_bowl = nullptr;
    History* m_history = nullptr;
    ChipFlights* m_chips = nullptr;
    Payout* m_payout = nullptr;
    ResultStep* m_result = nullptr;
    int m_roundsPaid = 0;
    /// A total of the user's money has come from elsewhere since the round's end or the table's last snapshot: the
    /// server settled the round before it told it, so the total holds the user's result already, and his seat's
    /// payout leaves his money as it stands.
    bool m_moneyTold = false;
    /// What was added to the user's money since the round end: the end's amounts predate it.
    Chips m_addedSinceEnd = 0;
    /// Whatever the hall told of the user's money while the round settled, the wallet has the last word once the
    /// table has paid.
    table::SettleWatch m_settleWatch;
};

} // namespace hilo
