#pragma once

#include "games/slave/protocol/snapshots.h"
#include "table/table.h"

#include <memory>

// Packet handlers write these fields, and the views that are bound to them redraw. Every write is heard, also of an
// equal value, so writing a field again replays its effect; lists are replaced, never changed in place, so that a
// view can compare the old list with the new.
namespace slave {

using base::Chips;

/// The user's place on the screen once seated: lower left. The others follow clockwise from the upper left.
constexpr int MY_LOCAL_SEAT_ID = 4;

/// One rank, or 0 for none yet, for each round of a match; index 0 is unused, as rounds count from 1.
using RoundList = std::vector<int>;

/// What the exchange did for one seat.
struct Largess {
    Cards received;
    Cards given;
    int partner = 0; ///< the uid

    bool operator==(const Largess&) const = default;
};

class Player : public table::Player {
public:
    static constexpr int kNoCardCount = -1;

    PROPERTY(bool, inAnim, InAnim, false);   ///< Of the user: the seat slides to its playing place, or back.
    PROPERTY(bool, ready, Ready, false);     ///< Asked to get ready; for the user, the ready button shows.
    PROPERTY(bool, beReady, BeReady, false); ///< Has said so.
    PROPERTY(int, readyTime, ReadyTime, 0);  ///< Where the seat's ready countdown starts.
    PROPERTY(int, cardNumber, CardNumber, kNoCardCount);
    PROPERTY(bool, pass, Pass, false); ///< In this trick.
    PROPERTY(bool, ai, Ai, false);     ///< The server plays for this player.
    PROPERTY(bool, warning, Warning, false);
    PROPERTY(bool, playCard, PlayCard, false); ///< The seat's turn; its ring runs.
    PROPERTY(std::optional<Cards>, outCard, OutCard);
    PROPERTY(Cards, enableCards, EnableCards);    ///< What the seat must beat when its turn begins; empty leads.
    PROPERTY(std::optional<Cards>, cards, Cards); ///< The user's hand, as dealt or restored.
    PROPERTY(RoundList, scores, Scores, RoundList(3, 0));
    PROPERTY(int, totalScore, TotalScore, 0);
    PROPERTY(bool, newTurn, NewTurn, false); ///< The seat's turn opens a trick: it may not pass.
    PROPERTY(int, tribute, Tribute, 0);      ///< 2 king and 1 queen give back; -1 people and -2 slave hand over.
    PROPERTY(std::optional<Largess>, largess, Largess);
    PROPERTY(RoundList, status, Status, RoundList(3, 0)); ///< The rank earned in each round.
    PROPERTY(Chips, winMoney, WinMoney, 0);               ///< Of the match, before the fee.
    PROPERTY(Chips, fee, Fee, 0);
    PROPERTY(bool, kingToSlave, KingToSlave, false); ///< Of the user: dethroned in the last round.
    PROPERTY(PlayerState, state, State, PlayerState::LoggedIn);
    PROPERTY(Cards, leftCards, LeftCards); ///< Shown face up beside the seat when the round is over.

    /// Empties the seat; its place, its portrait's look and its pass mark stay.
    void clear() override;

    /// Drops what belongs to one round. Scores, ranks, money and readiness stay.
    void clearTurnData();

    /// Drops what belongs to one match, but the scores, which the end of the match resets by itself.
    void clearRoundData();

    /// For the result of a match, which must not change when the seat does.
    std::shared_ptr<Player> copy() const;
};

/// What the table is doing, beyond the ids that every game's table has.
class TableState {
public:
    static constexpr Int64 kNoCap = kNoTimesCap;

    PROPERTY(std::string, name, Name);
    PROPERTY(int, round, Round, 0); ///< 1 to `totalRound` in a match; 0 between matches
    PROPERTY(int, totalRound, TotalRound, 2);
    PROPERTY(bool, start, Start, false); ///< A round is being played.
    PROPERTY(int, path, Path, -1);       ///< 0 clockwise, 1 counter-clockwise, -1 not yet known
    PROPERTY(int, times, Times, 0);
    PROPERTY(Int64, maxTimes, MaxTimes, 0);
    PROPERTY(Int64, ante, Ante, 0);          ///< as the server names it; 0 until it has, when the room's row holds
    PROPERTY(int, readyTime, ReadyTime, 20); ///< seconds to say ready between matches
    PROPERTY(int, tributeTime, TributeTime, 10);
    PROPERTY(int, playCardTime, PlayCardTime, 10);
    PROPERTY(int, remainPlayCardTime, RemainPlayCardTime, 0); ///< After a reconnection; 0 is a whole turn.
    PROPERTY(bool, newTurn, NewTurn, false);                  ///< The next play opens a trick.

    /// Everything but the table's ids, which the table model keeps.
    void clear();
};

class Table : public table::TableOf<Player> {
public:
    Table(hall::BaseController& controller, const hall::RoomEntry& entry)
        : TableOf(controller, entry, kGameId, SEAT_COUNT, MY_LOCAL_SEAT_ID) {}

    TableState state;
};

} // namespace slave
