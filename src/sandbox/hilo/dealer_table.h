#pragma once

#include "sandbox/hilo/hilo_table.h"

#include <algorithm>

namespace sandbox::hilo {

inline constexpr Millis kDealerShakeTime = 5s;
inline constexpr Millis kNewDealerShakeTime = 8s; ///< the new banker's banner comes first
inline constexpr Millis kBetBatchTime = 500ms;
/// The bowl comes out as the betting time ends, and the banker has this long to open it himself before the result.
inline constexpr Millis kBankerOpens = 3s;

/// What the house holds when it has the bank.
inline constexpr Chips kHouseChips = 5'000'000'000;
inline constexpr int kQueueLength = 10;

/// The award pool's share of a banker's profit, in parts of ten thousand, and as the client shows it.
inline constexpr Chips kPoolShare = 5;
inline constexpr std::string_view kPoolShareText = "0.05%";

/// The banker room: one player, or the house, holds the bank against everyone at the table. Six seats show; the
/// others bet from places above them, unseen.
class DealerTable : public HiloTable {
public:
    DealerTable(const Setup& setup, const HiloRoom& room, Rigging& rigging);

    bool isPlaying(Uid uid) const override { return HiloTable::isPlaying(uid) || (uid == m_banker && isInRound()); }
    /// Its tables stand open from the start: one that people were at comes back into a table of its level, with its
    /// bank, queue and award pool.
    bool isKept() const override { return true; }
    /// The banker's: the most that the round's bets could take of the bank, whatever the dice.
    Chips chipsInPlay(Uid uid) const override;

    Uid banker() const { return m_banker; }
    Chips bankChips() const;
    const std::vector<Uid>& queue() const { return m_queue; }
    Chips awardPool() const { return m_pool; }

    /// A bot takes the bank from the next round: one that comes for it, or one at the table when none is free.
    bool letABotTakeTheBank();

protected:
    /// The bank has a place of its own.
    bool hasAPlaceOfItsOwn(Uid uid) const override { return uid == m_banker; }
    Millis shakeTime() const override { return m_isNewBanker ? kNewDealerShakeTime : kDealerShakeTime; }
    Millis openingTime() const override { return kBankerOpens; }
    int idleRoundsAllowed() const override { return kWarnedIdleRounds; }
    bool waitsForTheBank(Uid uid) const override { return std::ranges::find(m_queue, uid) != m_queue.end(); }
    void announceStart() override;
    bool mayBet(Uid uid) const override { return has(uid) && uid != m_banker; }
    std::optional<Chips> betCap() const override { return bankChips() / 3; }
    void tellBet(Uid uid, const BetRecord& bet) override;
    bool announceEnd(const std::vector<Settled>& settled) override;
    void afterRound() override;
    int placeOf(Uid uid) const override;
    std::vector<Uid> players() const override;
    void showTable(Uid uid, bool isBack) override;
    Json keepHand() const override;
    void restoreHand(const Json& hand, const Restart& restart) override;

private:
    void askForTheBank(Uid uid);
    void giveUpTheBank(Uid uid);
    void peek(Uid uid);
    void listPlayers(Uid uid, const GetPlayersReq& request);
    void listBankers(Uid uid);
    BeDealerCode judgeBankRequest(Uid uid) const;
    void flushBets();
    bool bankPasses() const;
    void passTheBank();
    void letBotsQueue();
    std::optional<Uid> botForTheBank();
    Banker describeBanker() const;
    DealerBlock describeBank() const { return {describeBanker(), m_pool, std::string(kPoolShareText)}; }
    bool isHouse() const { return m_banker == kSystemDealer; }

    Uid m_banker = kSystemDealer;
    std::vector<Uid> m_queue;
    Uid m_pushed = 0; ///< the bot that the driver sent to the bank, who takes it before the richer ones
    bool m_isNewBanker = false;
    bool m_givingUp = false;
    bool m_passing = false; ///< as the round end told
    int m_roundsHeld = 0;
    int m_botTerm = 0; ///< how many rounds a bot banker means to hold the bank
    Chips m_pool = 0;
    std::vector<std::pair<Uid, BetRecord>> m_newBets;
    Lease m_batch;
};

} // namespace sandbox::hilo
