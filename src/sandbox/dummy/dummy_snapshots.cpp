#include "sandbox/dummy/dummy_table.h"

#include <algorithm>

// How a Dummy table shows itself to a player who has just come in or come back.
namespace sandbox::dummy {

void DummyTable::showTable(Uid uid, bool isBack) {
    // The snapshot has the final scores already; told again, they would count twice.
    if (m_round && m_round->over())
        m_sawTheEnding.insert(uid);
    if (!isBack) {
        send(uid, loginSnapshot());
        return;
    }
    // Back between hands, the player has the whole time to get ready again, as the snapshot tells the client.
    if (!isBusy() && !m_seatStates.at(uid).ready)
        awaitReady(uid);
    send(uid, reconnectSnapshot(uid));
    if (m_settling)
        m_settling->missedBy.erase(uid);
}

TableSnapshot DummyTable::describeTable() const {
    TableSnapshot table{.gameLevel = room().level,
                        .status = m_round ? TableStatus::Playing : TableStatus::Waiting,
                        .baseChip = static_cast<int>(room().ante),
                        .direction = kDirection,
                        .roomReadyTime = kReadySeconds};
    for (const Uid uid : seated())
        table.user.push_back({seatOf(uid), uid, chipsAtTable(uid), profileOf(uid), m_seatStates.at(uid).ready});
    if (!m_round)
        return table;

    table.hand = {
        .firstCard = m_round->headCard(), .remainCount = m_round->stockSize(), .disCardTable = m_round->pile()};
    if (m_turnOpen)
        table.hand.current = {m_round->current().uid, m_round->current().seatId, std::max(secondsUntil(m_turnEnd), 1)};
    for (const Uid uid : seated())
        table.hand.updateUsers.push_back(m_round->recordOf(uid, seatOf(uid)));
    return table;
}

LoginSnapshot DummyTable::loginSnapshot() const {
    LoginSnapshot snapshot{describeTable()};
    for (const Uid uid : seated())
        snapshot.userReadyTimes.push_back({uid, seatOf(uid), secondsUntil(m_seatStates.at(uid).readyBy)});
    return snapshot;
}

ReconnectSnapshot DummyTable::reconnectSnapshot(Uid uid) const {
    ReconnectSnapshot snapshot{describeTable()};
    if (m_round) {
        if (const Round::Player* player = m_round->find(uid))
            snapshot.myCardTable = player->hand;
        snapshot.isTrustee = m_seatStates.at(uid).autoPlay;
        const bool ownTurn = m_turnOpen && m_round->current().uid == uid;
        snapshot.isHasIncard = !ownTurn              ? OwnTurn::NotMine
                               : m_round->hasDrawn() ? OwnTurn::HasDrawn
                                                     : OwnTurn::MustDraw;
        for (const Uid other : seated())
            snapshot.usersAi.push_back({other, seatOf(other), m_seatStates.at(other).autoPlay});
    } else if (isSettlingFor(uid)) {
        snapshot.status = TableStatus::Settling;
        snapshot.resultData = m_settling->result;
        // The result counts down the player's own time to get ready, which starts anew on coming back.
        snapshot.resultData->alarmTime = std::max(secondsUntil(m_seatStates.at(uid).readyBy), 1);
        // The client adds the winnings itself.
        std::erase_if(snapshot.resultData->user,
                      [this](const ResultRecord& result) { return seatOf(result.uid) != result.seatId; });
        for (const ResultRecord& result : snapshot.resultData->user) {
            const auto isPlayer = [&](const PlayerRecord& player) { return player.uid == result.uid; };
            std::find_if(snapshot.user.begin(), snapshot.user.end(), isPlayer)->chip -= result.winMoney;
        }
    }
    return snapshot;
}

bool DummyTable::isSettlingFor(Uid uid) const {
    return m_settling && !m_seatStates.at(uid).ready &&
           (secondsUntil(m_settling->end) > 0 || m_settling->missedBy.contains(uid));
}

} // namespace sandbox::dummy
