#include "sandbox/dummy/dummy_table.h"
#include "sandbox/table/kept.h"

// How a Dummy table is kept across a restart of the server: the seats' readiness, the last result, and the hand as
// its deal and moves, which the referee plays again to the same cards, melds and scores.
namespace sandbox::dummy {

Json DummyTable::keepHand() const {
    Json kept{{"seats", keptReadiness(m_seatStates)}};
    if (m_settling)
        kept.set("settling", {{"result", packed(m_settling->result)}, {"end", m_settling->end.count()}});
    if (!m_round)
        return kept;
    Json players = Json::array();
    for (const Round::Player& player : m_round->players())
        players.push({{"uid", player.uid}, {"seat", player.seatId}});
    Json moves = Json::array();
    for (const auto& [uid, move] : m_moves)
        moves.push(packedVariant(move).set("uid", uid));
    kept.set("round", {{"players", players},
                       {"deck", packed(m_deck)},
                       {"moves", moves},
                       {"turnOpen", m_turnOpen},
                       {"turnEnd", m_turnEnd.count()}});
    return kept;
}

void DummyTable::restoreHand(const Json& hand, const Restart& restart) {
    for (const Uid uid : seated())
        m_seatStates[uid] = {};
    restoreReadiness(m_seatStates, hand["seats"]);
    const Json& round = hand["round"];
    if (round.exists() && !restart.handPaid) {
        replay(round, restart);
        return;
    }
    if (const Json& settling = hand["settling"]; settling.exists() && !restart.handPaid) {
        m_settling = {unpacked<SettlingResult>(settling["result"]), restart.moved(Millis(settling["end"].asInt64()))};
        for (const ResultRecord& record : m_settling->result.user) {
            if (!m_bots.isBot(record.uid))
                m_settling->missedBy.insert(record.uid);
        }
    }
    // The hand that the row held was paid after it was written: everybody gets ready again, as after its result.
    for (auto& [uid, seat] : m_seatStates) {
        if (restart.handPaid)
            seat = {};
        if (!seat.ready)
            awaitReady(uid);
    }
    startIfReady();
}

void DummyTable::replay(const Json& round, const Restart& restart) {
    std::vector<Round::Player> players;
    for (const Json& each : round["players"].items()) {
        const Uid uid = each["uid"].asInt();
        if (seatOf(uid) == 0 || seatOf(uid) != each["seat"].asInt())
            throw std::runtime_error("a hand kept for a seat that its player does not hold");
        players.push_back({.uid = uid, .seatId = seatOf(uid)});
    }
    m_deck = unpacked<CardList>(round["deck"]);
    const CardList full = fullDeck();
    if (players.size() < 2 || m_deck.size() != full.size() || !CardTools::removeCards(full, m_deck).empty())
        throw std::runtime_error("a hand kept with another deck");
    m_round.emplace(std::move(players), m_deck, kTurnSeconds);
    for (const Json& each : round["moves"].items()) {
        const Uid uid = each["uid"].asInt();
        const Move move = unpackedVariant<Move>(each);
        if (m_round->over() || m_round->play(uid, move).refusal != Refusal::None)
            throw std::runtime_error("a kept move that the referee refuses");
        m_moves.emplace_back(uid, move);
    }
    // The ending's announcements were cut short: the hand is paid now, and its result waits for those who come back.
    if (m_round->over()) {
        endHand();
        return;
    }
    m_turnOpen = round["turnOpen"].asBool();
    if (!m_turnOpen) {
        m_nextStep = m_server.timers.after(kDealTime, [this] { beginTurn(); });
        return;
    }
    m_turnEnd = restart.moved(Millis(round["turnEnd"].asInt64()));
    windClock();
}

} // namespace sandbox::dummy
