#pragma once

#include "sandbox/dummy/round.h"
#include "sandbox/table/table.h"

#include <deque>
#include <set>

namespace sandbox::dummy {

/// Cards that a script wants dealt. What it leaves open is shuffled.
struct StackedDeck {
    std::vector<CardList> hands; ///< in the order of play, from the first person at the table, who then begins
    CardList headAndStock;
};

/// One Dummy table: gets the players ready, keeps the clock for the referee, and gives the clients' animations time.
class DummyTable : public Table {
public:
    /// The next deal takes the stacked deck, when there is one.
    DummyTable(const Setup& setup, std::optional<StackedDeck>& stacked);

    /// The hand that is being played, or null.
    const Round* round() const { return m_round ? &*m_round : nullptr; }

    bool isPlaying(Uid uid) const override { return m_round && m_round->find(uid); }
    bool isBusy() const override { return m_round || m_countingDown; }

    bool isKept() const override { return true; }

    void sendBill(Uid uid, const wire::RunningBill& bill) override { send(uid, GetBillRsp{bill}); }
    void sendBill(Uid uid, const wire::LeavingBill& bill) override { send(uid, LeaveBillRsp{bill}); }

private:
    struct Seat {
        bool ready = false;
        bool autoPlay = false;
        Millis readyBy{};
        Lease readyClock;
    };

    /// The last result, for a player who comes back while the others are still looking at it.
    struct Settling {
        SettlingResult result;
        Millis end{};
        std::set<Uid> missedBy; ///< were cut off when it was told, and are shown it whenever they come back
    };

    template <class Request>
    void acceptMove();

    void onSeated(Uid uid) override;
    void onVacated(Uid uid) override;
    void onAbandoned(Uid uid) override { setAutoPlay(uid, true); }
    void startNextHand() override { startIfReady(); }

    // Between hands
    void awaitReady(Uid uid);
    void getReady(Uid uid);
    void startIfReady();
    void deal();
    CardList nextDeck(std::size_t players);

    // The hand
    void beginTurn();
    void windClock();
    void play(Uid uid, const Move& move);
    void announce(const Announcement& said);
    void announceEnding(std::deque<Announcement> rest);
    void setAutoPlay(Uid uid, bool on);
    void endHand();

    // Across a restart: the deal and the moves, which the referee plays again
    Json keepHand() const override;
    void restoreHand(const Json& hand, const Restart& restart) override;
    void replay(const Json& round, const Restart& restart);

    // Snapshots
    void showTable(Uid uid, bool isBack) override;
    TableSnapshot describeTable() const;
    LoginSnapshot loginSnapshot() const;
    ReconnectSnapshot reconnectSnapshot(Uid uid) const;
    bool isSettlingFor(Uid uid) const;
    int secondsUntil(Millis moment) const { return m_server.timers.secondsUntil(moment); }

    std::optional<StackedDeck>& m_stacked;
    std::map<Uid, Seat> m_seatStates;
    bool m_countingDown = false;
    std::optional<Round> m_round;
    CardList m_deck;                           ///< that the hand under way was dealt from
    std::vector<std::pair<Uid, Move>> m_moves; ///< of the hand under way, as the referee took them
    bool m_turnOpen = false;
    Millis m_turnEnd{};
    std::set<Uid> m_sawTheEnding; // came in while the last announcements were still being made
    std::optional<Settling> m_settling;
    Lease m_nextStep;
};

inline constexpr int kTurnSeconds = 20;
/// Also the result's clock: the result shows for the time the seats have to get ready again, so that its count and
/// theirs are one.
inline constexpr int kReadySeconds = 25;
/// How long the clients' deal takes before the first turn.
inline constexpr Millis kDealTime = 1200ms;

/// The next seat is to the player's left on screen.
inline constexpr Direction kDirection = Direction::Clockwise;

} // namespace sandbox::dummy
