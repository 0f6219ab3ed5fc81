#include "sandbox/mixed_ten/mixed_ten_table.h"

#include <algorithm>

// How a Mixed Ten table shows itself to a player who has just come in or come back.
namespace sandbox::mixed_ten {

void MixedTenTable::showTable(Uid uid, bool isBack) {
    if (!isBack) {
        // A table of bots waits for a person: one who comes to watch it gets its hands going.
        awaitStart();
        send(uid, describeTable<LoginSnapshot>());
        return;
    }
    auto snapshot = describeTable<ReconnectSnapshot>();
    const Round::Player* player = m_round ? m_round->find(uid) : nullptr;
    snapshot.playStatus = player ? 1 : 0;
    if (player && snapshot.status == TableStatus::Playing) {
        snapshot.myCardTable = player->hand;
        snapshot.isTrustee = m_autoPlay.contains(uid);
    }
    send(uid, snapshot);
    if (player && m_turnOpen && m_round->current().uid == uid && m_round->canWin() && !playsItself(uid))
        send(uid, WinTips{});
}

template <class Snapshot>
Snapshot MixedTenTable::describeTable() const {
    Snapshot table;
    table.gameLevel = room().level;
    table.baseChip = static_cast<Int>(room().ante);
    table.status = m_settling ? TableStatus::Settling : m_round ? TableStatus::Playing : TableStatus::Waiting;
    for (const Uid uid : seated()) {
        const bool inHand = m_round && m_round->find(uid);
        // While the hand is played, the stake lies in the pot, out of the chips at the table.
        table.user.push_back({seatOf(uid), uid, chipsAtTable(uid), profileOf(uid), inHand ? 1 : 0});
    }
    if (table.status == TableStatus::Waiting)
        table.startTime = m_countingDown ? std::max(secondsUntil(m_startAt), 1) : 0;
    if (table.status == TableStatus::Playing) {
        const Round::Player& current = m_round->current();
        table.hand = {.currentUid = m_turnOpen ? current.uid : 0,
                      .currentSeatId = m_turnOpen ? current.seatId : 0,
                      .currentCardNum = static_cast<Int>(current.hand.size()),
                      .alarmTime = m_turnOpen ? std::max(secondsUntil(m_turnEnd), 1) : 0,
                      .wildCard = m_round->wildCard(),
                      .remainCount = m_round->stockSize(),
                      .disCardTable = m_round->pile(),
                      .totalChip = static_cast<Int>(m_pot)};
    }
    if (table.status == TableStatus::Settling) {
        table.settling.winnerSeatId = m_settling->won.seatId;
        table.settling.winnerUid = m_settling->won.winType == WinType::Won ? m_settling->won.uid : 0;
        // One record for each seat, as the count is the seats'.
        for (const PlayerRecord& player : table.user) {
            const auto& results = m_settling->results;
            const auto result = std::find_if(results.begin(), results.end(),
                                             [&](const Settlement& each) { return each.uid == player.uid; });
            table.settling.acountUsers.push_back(result != results.end() ? *result
                                                                         : Settlement{player.uid, player.seatId, 0});
        }
    }
    return table;
}

} // namespace sandbox::mixed_ten
