#include "sandbox/hilo/hilo_table.h"
#include "sandbox/table/kept.h"

#include <algorithm>

// How a Hi-Lo table is kept across a restart of the server: the round's dice, bets and clock, the last results and
// the board's history. The chips move only as a round is paid, so a round that comes back takes nothing twice.
namespace sandbox::hilo {

namespace {

template <class Count>
Json countsOf(const std::map<Uid, Count>& counts) {
    Json kept = Json::array();
    for (const auto& [uid, count] : counts)
        kept.push(Json::array({uid, count}));
    return kept;
}

template <class Count>
std::map<Uid, Count> countsFrom(const Json& kept) {
    std::map<Uid, Count> counts;
    for (const Json& each : kept.items())
        counts[each[0].asInt()] = static_cast<Count>(each[1].asInt64());
    return counts;
}

} // namespace

Json HiloTable::keepHand() const {
    Json kept{{"status", m_status},
              {"dice", Json::array({m_dice[0], m_dice[1], m_dice[2]})},
              {"bets", m_bets.keep()},
              {"lastNet", countsOf(m_lastNet)},
              {"idleRounds", countsOf(m_idleRounds)},
              {"botWon", countsOf(m_botWon)},
              {"history", packed(std::vector<PastThrow>(m_history.begin(), m_history.end()))},
              {"betEnd", m_betEnd.count()},
              {"nextStep", m_nextStepAt.count()}};
    // A settling round whose payment the disk refused reads like one paid after its row was written, but for this.
    if (paymentPending())
        kept.set("unpaid", true);
    return kept;
}

void HiloTable::restoreHand(const Json& hand, const Restart& restart) {
    const std::vector<PastThrow> history = unpacked<std::vector<PastThrow>>(hand["history"]);
    m_history.assign(history.begin(), history.end());
    m_idleRounds = countsFrom<int>(hand["idleRounds"]);
    m_botWon = countsFrom<bool>(hand["botWon"]);
    for (int each = 0; each < 3; ++each) {
        m_dice[each] = hand["dice"][each].asInt();
        if (m_dice[each] < 1 || m_dice[each] > 6)
            throw std::runtime_error("kept dice that no die shows");
    }
    const int status = hand["status"].asInt();
    if (status < static_cast<int>(TableStatus::Idle) || status > static_cast<int>(TableStatus::Settling))
        throw std::runtime_error("a kept round of no known state");
    // A round that was paid after the row was written is over: the table starts the next one.
    if (restart.handPaid || status == static_cast<int>(TableStatus::Idle)) {
        startIfIdle();
        return;
    }
    m_status = TableStatus(status);
    m_bets = RoundBets(betCap());
    m_bets.restore(hand["bets"]);
    // A round not yet paid is paid to the bettors at this table. One who bet in a paid round may have left as its
    // result showed: the row keeps his bets for the board, and the round pays nothing more.
    const bool unpaid = m_status == TableStatus::Settling && hand["unpaid"].asBool();
    if ((m_status != TableStatus::Settling || unpaid) &&
        !std::ranges::all_of(m_bets.bettors(), [this](Uid uid) { return has(uid); }))
        throw std::runtime_error("a kept bet of one who is not at the table");
    m_lastNet = countsFrom<Chips>(hand["lastNet"]);
    m_betEnd = restart.moved(Millis(hand["betEnd"].asInt64()));
    // Its end is run again now, and its result shows to those who come back as after a cut.
    if (unpaid) {
        endRound();
        return;
    }
    const Millis left = std::max(restart.moved(Millis(hand["nextStep"].asInt64())) - restart.now, Millis(0));
    switch (m_status) {
    case TableStatus::Shaking:
        nextStep(left, [this] { openBetting(); });
        break;
    case TableStatus::Betting:
        nextStep(left, [this] { endRound(); });
        // Those who had bet have done; the others still may while the time lasts.
        for (const Uid uid : seated()) {
            if (m_bots.isBot(uid) && !m_bets.hasBets(uid))
                botBets(uid);
        }
        break;
    default:
        nextStep(left, [this] { closeRound(); });
        break;
    }
}

} // namespace sandbox::hilo
