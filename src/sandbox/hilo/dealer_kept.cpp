#include "sandbox/hilo/dealer_table.h"

// How a banker table is kept across a restart of the server: the round as the nine-seat room keeps it, and the bank
// with it. The bank is the banker's own wallet, which moves only as a round is paid; the award pool and the bank's
// term come back as they were.
namespace sandbox::hilo {

Json DealerTable::keepHand() const {
    Json queue = Json::array();
    for (const Uid uid : m_queue)
        queue.push(uid);
    return HiloTable::keepHand().set("bank", {{"banker", m_banker},
                                              {"queue", queue},
                                              {"newBanker", m_isNewBanker},
                                              {"givingUp", m_givingUp},
                                              {"passing", m_passing},
                                              {"roundsHeld", m_roundsHeld},
                                              {"botTerm", m_botTerm},
                                              {"pool", m_pool}});
}

void DealerTable::restoreHand(const Json& hand, const Restart& restart) {
    const Json& bank = hand["bank"];
    const Uid banker = bank["banker"].asInt();
    if (banker != kSystemDealer && (!has(banker) || seatOf(banker) != 0))
        throw std::runtime_error("a bank kept for one who is not at the table");
    const Chips pool = bank["pool"].asInt64();
    if (pool < 0 || pool > Wallet::kMostChips)
        throw std::runtime_error("an award pool kept out of its range");
    m_banker = banker;
    m_pool = pool;
    for (const Json& each : bank["queue"].items()) {
        const Uid uid = each.asInt();
        if (has(uid) && uid != m_banker && std::ranges::find(m_queue, uid) == m_queue.end())
            m_queue.push_back(uid);
    }
    m_isNewBanker = bank["newBanker"].asBool();
    m_givingUp = bank["givingUp"].asBool();
    m_passing = bank["passing"].asBool();
    m_roundsHeld = std::max(bank["roundsHeld"].asInt(), 0);
    m_botTerm = std::max(bank["botTerm"].asInt(), 0);
    HiloTable::restoreHand(hand, restart);
}

} // namespace sandbox::hilo
