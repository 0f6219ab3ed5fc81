#pragma once

#include "games/slave/protocol/requests.h"
#include "games/slave/protocol/snapshots.h"
#include "sandbox/slave/round.h"
#include "sandbox/table/table.h"

#include <set>

namespace sandbox::slave {

/// Hands that a script wants dealt, from the first seat on; what it leaves open is shuffled.
struct StackedDeck {
    std::vector<Cards> hands;
};

inline constexpr int kTotalRounds = 2;
inline constexpr int kTurnSeconds = 15;
inline constexpr int kReadySeconds = 20;
inline constexpr int kLargessSeconds = 10;
inline constexpr int kFeePercent = 5;
inline constexpr int kMaxTimes = 16;

// How long the clients' animations take from the deal, the last play of a round and a round's end to what follows.
inline constexpr Millis kDealTime = 1700ms;
inline constexpr Millis kLastPlayTime = 1000ms;
inline constexpr Millis kBetweenRounds = 4000ms;

/// The next seat is the one to the player's left on screen.
inline constexpr Direction kDirection = Direction::Clockwise;

/// One Slave table: gets four players ready, runs the matches of two rounds, keeps the clock for the referee and
/// gives the clients' animations time.
class SlaveTable : public Table {
public:
    SlaveTable(const Setup& setup, std::optional<StackedDeck>& stacked);

    /// The round being played, or null.
    const Round* round() const { return m_round ? &*m_round : nullptr; }

    /// 0 between matches.
    int roundNumber() const { return m_match ? m_match->round : 0; }

    /// The ranks of each round of the match under way, or of the last one between matches.
    const std::vector<Ranks>& matchRanks() const {
        static const std::vector<Ranks> none;
        return m_match ? m_match->ranks : m_ended ? m_ended->match.ranks : none;
    }

    /// What the player has on the table.
    Chips chipsOf(Uid uid) const { return chipsAtTable(uid); }

    /// The next play, or the next cards given back, is refused whatever it is: for journeys that show each refusal.
    void refuseNextPlay(PlayError error) { m_refusedPlay = error; }
    void refuseNextReturn() { m_refusesReturn = true; }

    bool isPlaying(Uid uid) const override { return m_match && m_match->holds(uid); }
    bool isBusy() const override { return m_match.has_value(); }

    bool isKept() const override { return true; }

private:
    struct Seat {
        bool ready = false;
        bool autoPlay = false;
        Millis readyBy{};
        Lease readyClock;
    };

    enum class Phase { Dealing, Exchange, Playing, BetweenRounds };

    struct Match {
        std::array<Uid, kSeats> uids{};
        int round = 0; ///< the one being played, or the last one played between rounds
        Phase phase = Phase::Dealing;
        int times = 1;
        std::array<int, kSeats> points{};
        std::vector<Ranks> ranks; ///< of each round played
        std::vector<std::array<int, kSeats>> roundPoints;
        Hands dealt;
        std::array<std::optional<Cards>, kSeats> returns; ///< chosen by the king and the queen
        Millis exchangeEnd{};
        std::array<Lease, kSeats> returnClocks; ///< of bots and automatic play
        // The round under way as the referee took it, which a restart plays again
        int leader = 0;
        int timesBefore = 1;                      ///< the multiplier as the round began
        std::vector<std::pair<int, Cards>> moves; ///< each seat's play, or a pass as no cards

        bool holds(Uid uid) const { return std::ranges::find(uids, uid) != uids.end(); }
        int indexOf(Uid uid) const;
    };

    /// The last match, for a player who was cut off when its result was told.
    struct Ended {
        Match match;
        GameOver over;
        HandsLeft left;
        std::set<Uid> missedBy; ///< are told the result again when they come back
    };

    void onSeated(Uid uid) override;
    void onVacated(Uid uid) override;
    void onAbandoned(Uid uid) override { setAutoPlay(uid, true); }
    void startNextHand() override { startIfReady(); }
    void tellSeated(Uid uid, int seat) override;
    void tellVacated(Uid uid, int seat) override;

    // Between matches
    void awaitReady(Uid uid);
    void getReady(Uid uid);
    void startIfReady();

    // A round
    void startRound();
    void deal();
    Hands nextHands();
    void nameTribute();
    void chooseReturn(Uid uid, const Cards& cards);
    void exchangeIfChosen(bool timeUp = false);
    void beginPlay(int leader);
    void beginTurn();
    void windClock();
    void onPlay(Uid uid, const Cards& cards);
    void onPass(Uid uid);
    void afterMove(Uid uid, int seat, const Cards& played);
    void playFor(Uid uid);
    void setAutoPlay(Uid uid, bool on);
    void endRound();
    void endMatch(GameOver over, HandsLeft left);

    // Across a restart: the match as it stands, and the round's deal and moves, which the referee plays again
    Json keepHand() const override;
    void restoreHand(const Json& hand, const Restart& restart) override;
    void restoreMatch(const Json& kept, const Restart& restart);
    int firstLeader() const;

    // Snapshots
    void showTable(Uid uid, bool isBack) override;
    LoginSnapshot loginSnapshot() const;
    ReconnectSnapshot reconnectSnapshot(Uid uid, const Match& match) const;
    Uid uidAt(int index) const { return m_match->uids[index]; }
    static Uid uidAt(const Match& match, int index) { return match.uids[static_cast<std::size_t>(index)]; }
    bool autoPlays(Uid uid) const {
        const auto seat = m_seatStates.find(uid);
        return seat != m_seatStates.end() && seat->second.autoPlay;
    }
    int secondsUntil(Millis moment) const { return m_server.timers.secondsUntil(moment); }

    std::optional<StackedDeck>& m_stacked;
    std::map<Uid, Seat> m_seatStates;
    std::optional<Match> m_match;
    std::optional<Ended> m_ended;
    std::optional<Round> m_round;
    Millis m_turnEnd{};
    Millis m_resultUntil{}; ///< no match starts before the last one's result has had its time
    Lease m_nextStep;
    std::optional<PlayError> m_refusedPlay;
    bool m_refusesReturn = false;
};

} // namespace sandbox::slave
