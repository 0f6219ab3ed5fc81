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
    Chips dealerFee = 0;          ///< the least chips to ask for the bank
};

/// What a driver script has asked of the next rounds.
struct Rigging {
    std::optional<Dice> dice;                ///< the next shake
    std::optional<BetCode> refusal;          ///< the next bet
    std::optional<BeDealerCode> bankRefusal; ///< the next request for the bank
    Millis lateResult{};                     ///< how long the next result waits once the betting time is up
    bool plainBets = false;                  ///< the bots keep to small and big, every round until it is lifted
};

inline constexpr Millis kShakeTime = 7s; ///< from the round start to the betting
inline constexpr Millis kBetTime = 15s;
inline constexpr Millis kResultTime = 13s; ///< from the result to the next start
inline constexpr int kHistoryLength = 20;

/// A seated person who lets this many round ends in a row go by without a bet is stood up as the last one closes.
inline constexpr int kIdleRounds = 4;
/// The banker room's client warns him as that many ends have gone by, and the warning gives him a round more.
inline constexpr int kWarnedIdleRounds = kIdleRounds + 1;

/// The nine-seat room: the house shakes at each round start, the seated players bet, and the table pays. The banker
/// room derives from it and changes what its hooks say.
class HiloTable : public Table {
public:
    HiloTable(const Setup& setup, const HiloRoom& room, Rigging& rigging, int seatCount = SEAT_COUNT);

    /// Bets hold a player only while they can be placed: from the result on the round plays on without him.
    bool isPlaying(Uid uid) const override { return m_status == TableStatus::Betting && m_bets.hasBets(uid); }
    bool isKept() const override { return true; }
    bool isBusy() const override { return m_status != TableStatus::Idle; }
    Chips chipsInPlay(Uid uid) const override { return stakesOnTheBoard(uid); }
    Chips stakesOnTheBoard(Uid uid) const override { return isBusy() && isPlaying(uid) ? m_bets.stakeOf(uid) : 0; }

    // What a test compares the screen with.
    TableStatus status() const { return m_status; }
    const Dice& dice() const { return m_dice; }
    const RoundBets& bets() const { return m_bets; }
    const std::deque<PastThrow>& history() const { return m_history; }

protected:
    /// What one bettor's bets came to.
    struct Settled {
        Uid uid = 0;
        RoundBets::Settled bets;
        Chips net = 0; ///< what his chips change by: a loss goes no further than what he holds
    };

    // The hooks of the banker room
    virtual Millis shakeTime() const { return kShakeTime; }
    /// From the end of the betting time to the result.
    virtual Millis openingTime() const { return {}; }
    /// Round ends in a row without a bet after which a seated person is stood up.
    virtual int idleRoundsAllowed() const { return kIdleRounds; }
    /// One who waits for the bank plays for it: his rounds without a bet are not idle.
    virtual bool waitsForTheBank(Uid /*uid*/) const { return false; }
    virtual void announceStart() { broadcast(GameStarted{}); }
    virtual bool mayBet(Uid uid) const { return seatOf(uid) != 0; }
    virtual std::optional<Chips> betCap() const { return std::nullopt; }
    virtual void tellBet(Uid uid, const BetRecord& bet) { broadcast(OtherBet{placeOf(uid), bet}, uid); }
    /// Pays the round, the bank included, and tells the table; false when the payment could not be kept, and the
    /// round ends again in a moment.
    [[nodiscard]] virtual bool announceEnd(const std::vector<Settled>& settled);
    /// The dice are shown and the round is paid.
    void endRound();
    virtual void afterRound() {}

    /// The seat that the packets name: at the banker room's table, players who sit nowhere have a place too.
    virtual int placeOf(Uid uid) const { return seatOf(uid); }

    /// Whoever has chips in play at the table, in the order of the snapshots.
    virtual std::vector<Uid> players() const { return seated(); }

    void showTable(Uid uid, bool isBack) override;
    Json keepHand() const override;
    void restoreHand(const Json& hand, const Restart& restart) override;
    LoginSnapshot loginSnapshot() const { return {describeTable(), pastThrows()}; }
    ReloginSnapshot reloginSnapshot(Uid uid) const;

    /// The round end's lists that both rooms share, after the chips have moved.
    template <class Seat>
    void describeEnd(RoundEnd<Seat>& end, const std::vector<HandResult>& results) const;

    bool isInRound() const { return m_status != TableStatus::Idle; }
    void startIfIdle();

    const HiloRoom m_room;
    Rigging& m_rigging;

private:
    void onSeated(Uid uid) override;
    void onVacated(Uid /*uid*/) override {}
    void onAbandoned(Uid /*uid*/) override {} // the bets stand and are settled
    void startNextHand() override { startIfIdle(); }
    void tellSitDownRefused(Uid uid, wire::SitDownCode code) override;
    void tellSeated(Uid uid, int seat) override;
    void tellVacated(Uid uid, int seat) override;

    // The round
    void nextStep(Millis delay, std::function<void()> step);
    void startRound();
    void openBetting();
    void bet(Uid uid, const BetReq& request);
    void closeRound();
    void countIdleRounds();
    void standUpTheIdle();
    void standUpTheBroke();

    // Bots
    void letBotsBet();
    void botBets(Uid bot);

    TableRecord describeTable() const;
    std::vector<PastThrow> pastThrows() const { return {m_history.begin(), m_history.end()}; }

    TableStatus m_status = TableStatus::Idle;
    Dice m_dice{1, 1, 1};
    RoundBets m_bets;
    std::map<Uid, Chips> m_lastNet; ///< of the round that is settling, or settled last
    std::map<Uid, int> m_idleRounds;
    std::map<Uid, bool> m_botWon;
    std::deque<PastThrow> m_history;
    Millis m_betEnd{};
    Millis m_nextStepAt{};
    Lease m_nextStep;
    std::vector<Lease> m_botBets;
};

/// Experience for a round with bets, and for one that won.
inline constexpr int kExpForARound = 2;
inline constexpr int kExpForAWin = 5;

template <class Seat>
void HiloTable::describeEnd(RoundEnd<Seat>& end, const std::vector<HandResult>& results) const {
    end.dice = {static_cast<Byte>(m_dice[0]), static_cast<Byte>(m_dice[1]), static_cast<Byte>(m_dice[2])};
    for (const HandResult& result : results) {
        const Account account = m_server.accounts.get(result.uid);
        end.userUp.push_back({static_cast<Int>(result.uid), static_cast<Int>(account.exp),
                              static_cast<Int>(account.wins), static_cast<Int>(account.losses)});
        end.userIncExp.push_back({static_cast<Int>(result.uid), result.exp});
    }
    end.lightArea = winningAreas(m_dice);
    end.winTimesData = winningTimes(m_dice);
}

} // namespace sandbox::hilo
