#pragma once

#include "core/object.h"
#include "games/slave/protocol/snapshots.h"
#include "games/slave/room/models.h"

#include <functional>
#include <set>

namespace table {
class SeatViews;
}

namespace slave {

class HandState;
class HandView;
class KingSwap;
class PlayedPile;
class TributePanel;

/// A round as the server tells it: the tribute's roles and the exchange, the lead, each play and pass, the server's
/// play for a seat, the hands left and the end of the round or the match. Each packet writes the seats and the table,
/// then the room is drawn again; the server judges every play, so a refusal changes nothing.
class RoundFlow : public core::Object {
public:
    struct Parts {
        Table& table;
        HandState& hand;
        HandView& handView;
        PlayedPile& pile;
        TributePanel& tribute;
        table::SeatViews& seats;
        core::DrawingBase& leftCards; ///< where the hands left after a round lie face up
        core::DrawingBase& start;     ///< the count before a match
        core::DrawingBase& scenes;    ///< where the dethroning and the exchange's cards play, above the seats
        std::function<void()> show;
        /// The multiplier has risen with a play, from one value to another.
        std::function<void(int, int)> timesRose;
        /// The direction of play has changed during the round.
        std::function<void()> pathTurned;
        /// The last round of a match is over: the result, from the seats as the match left them.
        std::function<void(const GameOver&, std::vector<std::shared_ptr<Player>>)> matchOver;
    };

    explicit RoundFlow(Parts parts);

    /// What the next play must beat; empty leads a trick.
    const Cards& lastOutCards() const { return m_lastOutCards; }

    void onGameStarted(const GameStarted& started);
    /// After the user's hand is dealt, as it starts to fan out.
    void onHandDealt();
    /// The dealt cards have landed.
    void onHandLanded();
    /// A reconnection has put the table in the middle of a round: the trick and the turn as the server keeps them.
    void restore(const ReconnectSnapshot& snapshot);

    /// How many of the user's plays the server has refused.
    int refusals() const { return m_refusals; }

    /// The seats as the last match left them, for its result.
    const std::vector<std::shared_ptr<Player>>& lastResult() const { return m_lastResult; }

    /// The user's return in the exchange has been sent.
    void markReturnSent() { m_returnSent = true; }
    bool returnSent() const { return m_returnSent; }

    /// Every seat's ring is off and the pile is bare: the table between rounds.
    void clearTable();

    /// The seat's rank is on its way to it in the dethroning, and not drawn until it lands.
    bool rankHeld(int seatId) const { return m_heldRanks.contains(seatId); }
    const KingSwap& kingSwap() const { return *m_swap; }

private:
    void countDown();
    void showStart();
    void stopCountDown();
    void onTributeRoles(const TributeRoles& roles);
    void onLargessResult(const LargessResult& result);
    void onPlayBegun(const PlayBegun& begun);
    void onCardsPlayed(const CardsPlayed& played);
    void onOutCardError(const OutCardError& error);
    void onUserPassed(const UserPassed& passed);
    void onAutoPlay(const AutoPlayChanged& changed);
    void onHandsLeft(const HandsLeft& left);
    void onGameOver(const GameOver& over);

    Player* seatOf(int uid) const;
    /// The seat's turn begins: it must beat the last play, or leads when the trick is new.
    void handTurnTo(Player& player, bool newTrick);
    void turnPath(Direction path);
    void endTurn(Player& player);
    void startRing(const Player& player);
    void newTrick();
    void enableHand();
    void setRank(Player& player, int round, int rank, bool stamp = true);
    /// The user takes the crown in the last round from the first round's king, who falls to slave.
    void dethrone(Player& newKing, Player& formerKing, int round);
    void restoreExchange(const ReconnectSnapshot& snapshot, Player& me);
    void showLeftCards();

    Parts m_parts;
    Table& m_table;
    Cards m_lastOutCards;
    std::vector<std::shared_ptr<Player>> m_lastResult;
    bool m_returnSent = false;
    KingSwap* m_swap = nullptr;
    std::set<int> m_heldRanks;
    int m_refusals = 0;
};

} // namespace slave
