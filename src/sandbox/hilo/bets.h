#pragma once

#include "games/hilo/protocol/snapshots.h"
#include "sandbox/server.h"

#include <map>
#include <optional>
#include <vector>

namespace sandbox::hilo {

using namespace ::hilo;

/// What one round takes of each player: his bets, refused or accepted, and what they pay. It knows no clock.
class RoundBets {
public:
    static constexpr int kMostBets = 50;

    /// `bankCap`: in the banker room, the most that the players' bets may come to together.
    explicit RoundBets(std::optional<Chips> bankCap = {}) : m_bankCap(bankCap) {}

    /// Takes the bet, or tells why not. `holding` is what the player may lose this round.
    BetCode place(Uid uid, Chips holding, AreaId area, Chips money);

    Chips stakeOf(Uid uid) const;
    Chips total() const;
    int countOf(Uid uid) const;
    bool hasBets(Uid uid) const { return m_bets.contains(uid); }

    /// One record an area, in the order of the first bet on it.
    std::vector<BetRecord> betsOf(Uid uid) const;

    /// Every bettor, in the order of his first bet.
    const std::vector<Uid>& bettors() const { return m_order; }

    struct Settled {
        std::vector<EndBet> bets;
        Chips paid = 0; ///< what the table gives back, stakes included
        Chips staked = 0;

        Chips net() const { return paid - staked; }
    };

    Settled settle(Uid uid, const Dice& dice) const;

    /// The bets as a kept table's row holds them, in the order of the bettors.
    Json keep() const;

    /// Takes back what keep() gave. Throws std::runtime_error for a bet that names no area or no money.
    void restore(const Json& kept);

private:
    std::optional<Chips> m_bankCap;
    std::map<Uid, std::vector<BetRecord>> m_bets;
    std::map<Uid, int> m_counts;
    std::vector<Uid> m_order;
};

/// What each area pays for the dice, for the round end's lists: each winning area once, with its multiple.
std::vector<AreaRecord> winningAreas(const Dice& dice);
std::vector<WinTimes> winningTimes(const Dice& dice);

} // namespace sandbox::hilo
