#pragma once

#include "games/hilo/protocol/requests.h"
#include "sandbox/hilo/bets.h"
#include "sandbox/table/table.h"

#include <array>
#include <deque>

namespace sandbox::hilo {

/// A room's row beyond what every table reads of it.
struct HiloRoom {
    RoomRules rules;
    std::array<Chips, 4> chips{}; ///< the values of the chip buttons, the lowest first
};

/// What a driver script has asked of the next rounds.
struct Rigging {
    std::optional<Dice> dice;       ///< the next shake
    std::optional<BetCode> refusal; ///< the next bet
};

inline constexpr Millis kShakeTime = 7s; ///< from the round start to the betting
inline constexpr Millis kBetTime = 15s;
inline constexpr Millis kResultTime = 13s; ///< from the result to the next start
inline constexpr int kHistoryLength = 20;

/// A seated person who lets this many rounds in a row go by without a bet is stood up at the end of the last.
inline constexpr int kIdleRounds = 5;

/// The nine-seat room: the house shakes at each round start, the seated players bet, and the table pays.
class HiloTable : public Table {
public:
    HiloTable(const Setup& setup, const HiloRoom& room, Rigging& rigging);

    bool isPlaying(Uid uid) const override { return m_status != TableStatus::Settling && m_bets.hasBets(uid); }
    bool isBusy() const override { return m_status != TableStatus::Idle; }

    // What a test compares the screen with.
    TableStatus status() const { return m_status; }
    const Dice& dice() const { return m_dice; }
    const RoundBets& bets() const { return m_bets; }
    const std::deque<PastThrow>& history() const { return m_history; }

private:
    void onSeated(Uid uid) override;
    void onVacated(Uid /*uid*/) override {}
    void onAbandoned(Uid /*uid*/) override {} // the bets stand and are settled
    void tellSitDownRefused(Uid uid, wire::SitDownCode code) override;
    void tellSeated(Uid uid, int seat) override;
    void tellVacated(Uid uid, int seat) override;

    // The round
    void startIfIdle();
    void startRound();
    void openBetting();
    void bet(Uid uid, const BetReq& request);
    void endRound();
    void closeRound();
    void countIdleRounds();
    void standUpTheBroke();

    // Bots
    void letBotsBet();
    void botBets(Uid bot);

    // Snapshots
    void showTable(Uid uid, bool isBack) override;
    TableRecord describeTable() const;
    std::vector<PastThrow> pastThrows() const { return {m_history.begin(), m_history.end()}; }

    const HiloRoom m_room;
    Rigging& m_rigging;
    TableStatus m_status = TableStatus::Idle;
    Dice m_dice{1, 1, 1};
    RoundBets m_bets;
    std::map<Uid, Chips> m_lastNet; ///< of the round that is settling, or settled last
    std::map<Uid, int> m_idleRounds;
    std::map<Uid, bool> m_botWon;
    std::deque<PastThrow> m_history;
    Millis m_betEnd{};
    Lease m_nextStep;
    std::vector<Lease> m_botBets;
};

} // namespace sandbox::hilo
