#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "sandbox/table/kept.h"

#include <algorithm>

// How a Mixed Ten table is kept across a restart of the server: the hand as its deal and moves, which the referee
// plays again to the same hands and pile, with the stakes that the pot holds. The stakes leave the wallets in the
// transaction that writes the hand's first row, and the pot is paid once, as the hand is won.
namespace sandbox::mixed_ten {

namespace {

Json uidsOf(const std::set<Uid>& uids) {
    Json kept = Json::array();
    for (const Uid uid : uids)
        kept.push(uid);
    return kept;
}

} // namespace

Json MixedTenTable::keepHand() const {
    Json kept{{"autoPlay", uidsOf(m_autoPlay)}};
    // A hand that has been won is paid already: what is left of it is its result on the screens.
    if (!m_round || m_settling)
        return kept;
    Json players = Json::array();
    for (const Round::Player& player : m_round->players())
        players.push({{"uid", player.uid}, {"seat", player.seatId}, {"paid", m_paid.at(player.uid)}});
    Json moves = Json::array();
    for (const auto& [uid, move] : m_moves)
        moves.push(packedVariant(move).set("uid", uid));
    kept.set("round", {{"players", players},
                       {"deck", packed(m_deck)},
                       {"moves", moves},
                       {"forfeits", uidsOf(m_forfeits)},
                       {"turnOpen", m_turnOpen},
                       {"turnEnd", m_turnEnd.count()}});
    return kept;
}

void MixedTenTable::restoreHand(const Json& hand, const Restart& restart) {
    if (const Json& round = hand["round"]; round.exists() && !restart.handPaid) {
        replay(round, restart);
        for (const Json& each : hand["autoPlay"].items()) {
            if (m_round->find(each.asInt()))
                m_autoPlay.insert(each.asInt());
        }
        if (m_turnOpen)
            windClock();
        return;
    }
    awaitStart();
}

void MixedTenTable::replay(const Json& round, const Restart& restart) {
    for (const Json& each : round["forfeits"].items())
        m_forfeits.insert(each.asInt());
    std::vector<Round::Player> players;
    for (const Json& each : round["players"].items()) {
        const Uid uid = each["uid"].asInt();
        const int seat = each["seat"].asInt();
        // One who walked out of the hand is in it still, as the pot holds his stake.
        if (seat < 1 || seat > seatCount() || (!m_forfeits.contains(uid) && seatOf(uid) != seat) ||
            m_paid.contains(uid))
            throw std::runtime_error("a hand kept for a seat that its player does not hold");
        const Chips paid = each["paid"].asInt64();
        if (paid < 0 || paid > room().ante)
            throw std::runtime_error("a stake kept that the room does not ask");
        m_paid[uid] = paid;
        m_pot += paid;
        players.push_back({.uid = uid, .seatId = seat});
    }
    m_deck = unpacked<CardList>(round["deck"]);
    CardList full = fullDeck();
    CardList deck = m_deck;
    const auto byByte = [](Card left, Card right) { return left.byte < right.byte; };
    std::ranges::sort(full, byByte);
    std::ranges::sort(deck, byByte);
    if (players.size() < 2 || deck != full)
        throw std::runtime_error("a hand kept with another deck");
    m_round.emplace(std::move(players), m_deck);
    for (const Json& each : round["moves"].items()) {
        const Uid uid = each["uid"].asInt();
        const Move move = unpackedVariant<Move>(each);
        // The move that wins a hand pays it, and a paid hand is not kept: a row that ends one is damaged.
        if (m_round->over() || m_round->play(uid, move).refusal != Refusal::None || m_round->over())
            throw std::runtime_error("a kept move that the referee refuses");
        m_moves.emplace_back(uid, move);
    }
    m_turnOpen = round["turnOpen"].asBool();
    if (!m_turnOpen) {
        if (!m_moves.empty())
            throw std::runtime_error("a hand kept in its deal with moves made");
        m_nextStep = m_server.timers.after(kDealStep, [this] { beginTurn(); });
        return;
    }
    m_turnEnd = restart.moved(Millis(round["turnEnd"].asInt64()));
}

} // namespace sandbox::mixed_ten
