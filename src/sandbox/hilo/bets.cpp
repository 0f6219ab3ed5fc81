/*
 * Keeps the bets of one round, checks new ones against the limits, works out the winnings and
 * saves or restores the whole. place() merges a player's bets on one area into a single record and
 * notes the player's place in m_order, which total() and keep() follow. settle() only calculates:
 * it changes neither the bets nor anybody's chips.
 */
#include "sandbox/hilo/bets.h"

#include "sandbox/table/kept.h"

#include <algorithm>

namespace sandbox::hilo {

BetCode RoundBets::place(Uid uid, Chips holding, AreaId area, Chips money) {
    if (!findArea(area))
        return BetCode::UPBANKER_BET_TYPE;
    // The holding has to cover the player's whole stake in the round. With 100 held and 70 staked,
    // 30 more is accepted and 31 is refused.
    if (money <= 0 || stakeOf(uid) + money > holding)
        return BetCode::UPBANKER_BET_MONEY;
    if (countOf(uid) >= kMostBets)
        return BetCode::UPBANKER_BET_TIMES_TOO_MANY;
    // The cap, if there is one, applies to the bets of all players together.
    if (m_bankCap && total() + money > *m_bankCap)
        return BetCode::UPBANKER_BET_TOTAL_TOO_MUCH;

    // From here on the bet is accepted, so a refusal has changed nothing. A player enters m_order
    // once, or total() would count the stake twice.
    if (!hasBets(uid))
        m_order.push_back(uid);
    // Counts bets, not records: 10 and then 20 on the same area make one record of 30 and a count
    // of 2.
    ++m_counts[uid];
    std::vector<BetRecord>& bets = m_bets[uid];
    const auto same = std::find_if(bets.begin(), bets.end(), [area](const BetRecord& bet) { return bet.id() == area; });
    if (same == bets.end())
        bets.push_back({area.type, area.param, money});
    else
        same->money += money;
    return BetCode::Accepted;
}

Chips RoundBets::stakeOf(Uid uid) const {
    Chips stake = 0;
    for (const BetRecord& bet : betsOf(uid))
        stake += bet.money;
    return stake;
}

Chips RoundBets::total() const {
    Chips sum = 0;
    for (const Uid uid : m_order)
        sum += stakeOf(uid);
    return sum;
}

int RoundBets::countOf(Uid uid) const {
    const auto count = m_counts.find(uid);
    return count == m_counts.end() ? 0 : count->second;
}

std::vector<BetRecord> RoundBets::betsOf(Uid uid) const {
    const auto bets = m_bets.find(uid);
    return bets == m_bets.end() ? std::vector<BetRecord>() : bets->second;
}

RoundBets::Settled RoundBets::settle(Uid uid, const Dice& dice) const {
    const std::vector<AreaId> winners = calPoint(dice);
    Settled settled;
    for (const BetRecord& bet : betsOf(uid)) {
        const Chips paid = payout(bet.id(), bet.money, winners);
        // An area listed twice among the winners with a multiple of 3 gives 6, and a losing bet
        // stays in the result with 0. Reading through findArea() relies on place() and restore()
        // having turned away unknown areas.
        const int times = timesListed(winners, bet.id()) * findArea(bet.id())->multiple;
        settled.bets.push_back({bet.type, bet.param, times, bet.money, paid});
        settled.paid += paid;
        settled.staked += bet.money;
    }
    return settled;
}

std::vector<AreaRecord> winningAreas(const Dice& dice) {
    std::vector<AreaRecord> areas;
    for (const WinTimes& won : winningTimes(dice))
        areas.push_back({won.type, won.param});
    return areas;
}

std::vector<WinTimes> winningTimes(const Dice& dice) {
    const std::vector<AreaId> winners = calPoint(dice);
    std::vector<WinTimes> times;
    // Going through the board and not the winners gives an area one entry, however often it is
    // listed.
    for (const Area& area : kAreas) {
        if (const int listed = timesListed(winners, area.id))
            times.push_back({area.id.type, area.id.param, listed * area.multiple});
    }
    return times;
}

Json RoundBets::keep() const {
    Json kept = Json::array();
    // The players are saved in betting order, which restore() rebuilds by reading them in turn.
    for (const Uid uid : m_order)
        kept.push({{"uid", uid}, {"count", countOf(uid)}, {"bets", packed(m_bets.at(uid))}});
    return kept;
}

void RoundBets::restore(const Json& kept) {
    for (const Json& each : kept.items()) {
        const Uid uid = each["uid"].asInt();
        auto bets = unpacked<std::vector<BetRecord>>(each["bets"]);
        const bool sound =
            std::ranges::all_of(bets, [](const BetRecord& bet) { return findArea(bet.id()) && bet.money > 0; });
        // Refuses a player without bets or one who appears twice, besides unknown areas and
        // amounts that are not positive.
        if (!sound || bets.empty() || hasBets(uid))
            throw std::runtime_error("a kept bet that the board does not take");
        m_order.push_back(uid);
        // A player with bets has made at least one, so a kept count of 0 becomes 1, and a count
        // that is too high becomes kMostBets.
        m_counts[uid] = std::clamp(each["count"].asInt(), 1, kMostBets);
        m_bets[uid] = std::move(bets);
    }
}

} // namespace sandbox::hilo
