#pragma once

#include "sandbox/mixed_ten/round.h"
#include "sandbox/table/table.h"

#include <map>
#include <set>

namespace sandbox::mixed_ten {

/// Cards that a script wants dealt. What it leaves open is shuffled.
struct StackedDeck {
    std::optional<Card> wild;
    std::vector<CardList> hands; ///< in the order of play, from the first person at the table, who then begins
    CardList newPile;            ///< its top first
};

/// One Mixed Ten table: starts a hand whenever two can play, keeps the referee's clock, takes the stakes into the pot
/// and pays it out, and gives the clients' animations time.
class MixedTenTable : public Table {
public:
    /// The next deal takes the stacked deck, when there is one.
    MixedTenTable(const Setup& setup, std::optional<StackedDeck>& stacked);

    /// The hand that is being played, or null.
    const Round* round() const { return m_round ? &*m_round : nullptr; }

    /// What is in the pot of the hand that is being played.
    Chips pot() const { return m_pot; }

    /// The player's next move that the reason can answer is refused for it, whatever the referee would say. The
    /// server's own play for him is never refused.
    void refuseNextMove(Uid uid, Refusal refusal) { m_forced = {uid, refusal}; }

    /// A bot, or a person for whom the server plays.
    bool playsItself(Uid uid) const { return m_bots.isBot(uid) || m_autoPlay.contains(uid); }

    bool isPlaying(Uid uid) const override { return m_round && !m_round->over() && m_round->find(uid); }
    bool isBusy() const override { return m_round.has_value(); }

    bool isKept() const override { return true; }

    void sendBill(Uid uid, const wire::RunningBill& bill) override { send(uid, GetBillRsp{bill}); }
    void sendBill(Uid uid, const wire::LeavingBill& bill) override { send(uid, LeaveBillRsp{bill}); }

private:
    /// The hand that has just been won, until its result has been shown.
    struct Settling {
        Won won;
        std::vector<Settlement> results;
    };

    template <class Request>
    void acceptMove();

    void onSeated(Uid uid) override;
    void onVacated(Uid uid) override;
    void onAbandoned(Uid uid) override { setAutoPlay(uid, true); }
    void startNextHand() override { awaitStart(); }
    void onQuit(Uid uid) override;

    // Between hands
    void awaitStart();
    bool canStart() const;
    void start();
    CardList nextDeck(std::size_t players);

    // The hand
    void revealWild();
    void dealHands();
    void beginTurn();
    void windClock();
    void play(Uid uid, const Move& move);
    std::optional<Refusal> takeForcedRefusal(Uid uid, const Move& move);
    void announce(const Announcement& said);
    void end(const Ending& ending);
    void gameOver();
    void setAutoPlay(Uid uid, bool on);

    // Across a restart: the pot, the deal and the moves, which the referee plays again
    Json keepHand() const override;
    void restoreHand(const Json& hand, const Restart& restart) override;
    void replay(const Json& round, const Restart& restart);

    // Snapshots
    void showTable(Uid uid, bool isBack) override;
    template <class Snapshot>
    Snapshot describeTable() const;
    int secondsUntil(Millis moment) const { return m_server.timers.secondsUntil(moment); }

    std::optional<StackedDeck>& m_stacked;
    std::optional<Round> m_round;
    CardList m_deck;                           ///< that the hand under way was dealt from
    std::vector<std::pair<Uid, Move>> m_moves; ///< of the hand under way, as the referee took them
    bool m_countingDown = false;
    Millis m_startAt{};
    Lease m_countdown;
    Chips m_pot = 0;
    bool m_turnOpen = false;
    Millis m_turnEnd{};
    std::set<Uid> m_autoPlay;
    /// What each player put into the pot as the hand began.
    std::map<Uid, Chips> m_paid;
    /// Who walked out of the hand: he is played for, never to a win.
    std::set<Uid> m_forfeits;
    std::optional<Settling> m_settling;
    Lease m_nextStep;
    std::optional<std::pair<Uid, Refusal>> m_forced;
};

inline constexpr int kTurnSeconds = 20;
inline constexpr int kStartSeconds = 5;
/// How long the clients' animations take: the stake, the wild card's flip and the deal come about a second apart.
inline constexpr Millis kDealStep = 1000ms;

} // namespace sandbox::mixed_ten
