/*
 * Turns the table's state into Json and back. Restoring first gives the seated players their
 * entries and readiness, then either rebuilds the match or lets everybody get ready again. A
 * rebuilt match is checked value by value, and data that contradicts itself throws. Once the data
 * is accepted, the timer that the match's phase was waiting on is started again, since timers
 * themselves are not kept.
 */
#include "sandbox/slave/slave_table.h"
#include "sandbox/slave/strategy.h"
#include "sandbox/table/kept.h"

#include <algorithm>
#include <limits>

// How a Slave table is kept across a restart of the server: the seats' readiness, and the match under way with its
// rounds' ranks and points, its deal, the exchange's chosen cards and the round's moves, which the referee plays again
// to the same hands and the same trick. The chips move only as the match's last round is paid.
namespace sandbox::slave {

namespace {

// Each item goes out as a plain number, so the same function serves uids, points and ranks.
template <class Each, std::size_t Size>
Json listOf(const std::array<Each, Size>& items) {
    Json kept = Json::array();
    for (const Each& each : items)
        kept.push(static_cast<std::int64_t>(each));
    return kept;
}

// The range is checked on the wide integer before the cast, so a rank can never become a value
// outside its enum and a uid cannot be cut short. A list that does not have exactly one item a
// seat is refused.
template <class Each>
std::array<Each, kSeats> arrayFrom(const Json& kept, int least, int most) {
    if (kept.items().size() != kSeats)
        throw std::runtime_error("a kept list that is not one a seat");
    std::array<Each, kSeats> items{};
    for (std::size_t index = 0; index < kSeats; ++index) {
        const std::int64_t value = kept[index].asInt64();
        if (value < least || value > most)
            throw std::runtime_error("a kept rank or score out of its range");
        items[index] = static_cast<Each>(value);
    }
    return items;
}

constexpr int kMostPoints = 1000;

} // namespace

// Without a match only the readiness is written, and the missing "match" entry is what tells
// restoreHand() that there is none.
Json SlaveTable::keepHand() const {
    Json kept{{"seats", keptReadiness(m_seatStates)}};
    if (!m_match)
        return kept;
    const Match& match = *m_match;
    Json ranks = Json::array();
    for (const Ranks& each : match.ranks)
        ranks.push(listOf(each));
    Json roundPoints = Json::array();
    for (const auto& each : match.roundPoints)
        roundPoints.push(listOf(each));
    // A seat that has not chosen is written as an empty value and not left out, because the
    // position in the list is the seat.
    Json returns = Json::array();
    for (const std::optional<Cards>& each : match.returns)
        returns.push(each ? Json(packed(*each)) : Json());
    // A pass is kept as a move with no cards; the replay tells passes from plays by that alone.
    Json moves = Json::array();
    for (const auto& [seat, cards] : match.moves)
        moves.push({{"seat", seat}, {"cards", packed(cards)}});
    kept.set("match", {{"uids", listOf(match.uids)},
                       {"round", match.round},
                       {"phase", static_cast<int>(match.phase)},
                       {"times", match.times},
                       {"points", listOf(match.points)},
                       {"ranks", ranks},
                       {"roundPoints", roundPoints},
                       {"dealt", packed(match.dealt)},
                       {"returns", returns},
                       {"exchangeEnd", match.exchangeEnd.count()},
                       {"leader", match.leader},
                       {"timesBefore", match.timesBefore},
                       {"moves", moves},
                       {"turnEnd", m_turnEnd.count()}});
    return kept;
}

// The entries are made first because awaitReady() and windClock() look players up with at(), which
// throws for a missing one.
void SlaveTable::restoreHand(const Json& hand, const Restart& restart) {
    for (const Uid uid : seated())
        m_seatStates[uid] = {};
    restoreReadiness(m_seatStates, hand["seats"]);
    // A match that was already paid must not be resumed: its last round would end again and pay a
    // second time.
    if (const Json& match = hand["match"]; match.exists() && !restart.handPaid) {
        restoreMatch(match, restart);
        return;
    }
    // The match that the row held was paid after it was written: everybody gets ready again, as after its result.
    for (auto& [uid, seat] : m_seatStates) {
        if (restart.handPaid)
            seat = {};
        seat.autoPlay = false;
        if (!seat.ready)
            awaitReady(uid);
    }
    // All four may have been kept as ready, and then no further getReady() would come to start the
    // match.
    startIfReady();
}

void SlaveTable::restoreMatch(const Json& kept, const Restart& restart) {
    Match& match = m_match.emplace(Match{});
    match.uids = arrayFrom<Uid>(kept["uids"], 1, std::numeric_limits<Int>::max());
    // Seats are numbered from 1 and the match's arrays from 0, so the player at index 0 must hold
    // seat 1.
    for (int index = 0; index < kSeats; ++index) {
        if (seatOf(uidAt(index)) != index + 1)
            throw std::runtime_error("a match kept for a seat that its player does not hold");
    }
    match.round = kept["round"].asInt();
    const int phase = kept["phase"].asInt();
    // BetweenRounds serves as the highest phase here, so the cast below yields only a known one.
    if (match.round < 1 || match.round > kTotalRounds || phase < 0 || phase > static_cast<int>(Phase::BetweenRounds))
        throw std::runtime_error("a match kept in no known round");
    match.phase = Phase(phase);
    // The multipliers are forced into range and not refused. The one before the round cannot
    // exceed the current one: kept as 4 now and 8 before, both become 4.
    match.times = std::clamp(kept["times"].asInt(), 1, 1 << 20);
    match.timesBefore = std::clamp(kept["timesBefore"].asInt(), 1, match.times);
    match.points = arrayFrom<int>(kept["points"], -kMostPoints, kMostPoints);
    for (const Json& each : kept["ranks"].items())
        match.ranks.push_back(arrayFrom<Rank>(each, 0, static_cast<int>(Rank::Slave)));
    for (const Json& each : kept["roundPoints"].items())
        match.roundPoints.push_back(arrayFrom<int>(each, -kMostPoints, kMostPoints));
    // endRound() adds a round's ranks before the phase becomes BetweenRounds. In round 3 there
    // must be two lists while it is dealt or played, and three once it has ended. An exchange
    // needs an earlier round's ranks, so round 1 cannot hold one.
    const std::size_t played = match.phase == Phase::BetweenRounds ? match.round : match.round - 1;
    if (match.ranks.size() != played || match.roundPoints.size() != played ||
        (match.phase == Phase::Exchange && match.ranks.empty()))
        throw std::runtime_error("a match kept with the ranks of another round");
    match.dealt = unpacked<Hands>(kept["dealt"]);
    for (std::size_t index = 0; index < kSeats; ++index) {
        if (const Json& chosen = kept["returns"][index]; chosen.isText())
            match.returns[index] = unpacked<Cards>(chosen);
    }
    Cards all;
    for (const Cards& each : match.dealt)
        all.insert(all.end(), each.begin(), each.end());
    // No cards at all is valid, as between startRound() and deal(). Otherwise the four hands
    // together must make up the full deck, whoever holds what; sorting takes the seats out of the
    // comparison.
    if (!all.empty() && sortedByRank(all) != sortedByRank(fullDeck()))
        throw std::runtime_error("a match kept with another deck");
    match.exchangeEnd = restart.moved(Millis(kept["exchangeEnd"].asInt64()));
    match.leader = kept["leader"].asInt();
    if (match.leader < 0 || match.leader >= kSeats)
        throw std::runtime_error("a round kept with a leader at no seat");

    // A moment that has already gone by gives zero, never a negative wait.
    const auto left = [&](Millis moment) { return std::max(moment - restart.now, Millis(0)); };
    switch (match.phase) {
    case Phase::Dealing:
        if (all.empty()) {
            // Empty hands mean that the round had been announced but not dealt.
            m_nextStep = m_server.timers.after(500ms, [this] { deal(); });
            break;
        }
        // Dealt, and exchanged after the first round: the slave of the last round leads the next.
        m_nextStep = m_server.timers.after(kDealTime, [this] {
            beginPlay(m_match->round == 1 ? firstLeader() : seatsByRank(m_match->ranks.back()).value()[3]);
        });
        break;
    case Phase::Exchange: {
        const auto bySeat = seatsByRank(match.ranks.back());
        if (!bySeat || all.empty())
            throw std::runtime_error("an exchange kept without its roles or its deal");
        // Only the king and the queen choose cards. A kept choice is checked again because
        // exchangeIfChosen() hands it on without another check.
        for (const int index : {(*bySeat)[0], (*bySeat)[1]}) {
            const Uid uid = uidAt(index);
            const Rank rank = match.ranks.back()[index];
            if (match.returns[index] && !validReturn(match.dealt[index], *match.returns[index], rank))
                throw std::runtime_error("kept cards to give back that the rules refuse");
            // Only a bot or a player on automatic play who has not chosen yet needs a clock; a
            // person still has until the exchange's end.
            if (match.returns[index] || !(m_bots.isBot(uid) || m_seatStates.at(uid).autoPlay))
                continue;
            const Cards chosen = slave::chooseReturn(match.dealt[index], rank);
            match.returnClocks[index] =
                m_server.timers.after(m_bots.humanMoment(), [this, uid, chosen] { chooseReturn(uid, chosen); });
        }
        m_nextStep = m_server.timers.after(left(match.exchangeEnd), [this] { exchangeIfChosen(true); });
        break;
    }
    case Phase::Playing: {
        if (all.empty())
            throw std::runtime_error("a round kept without its deal");
        std::optional<Ranks> firstRound;
        if (match.round == kTotalRounds)
            firstRound = match.ranks.front();
        // The replay starts from the multiplier as it was before the round, since the moves apply
        // their own raises again. Starting from match.times would count those raises twice.
        m_round.emplace(
            Round::Setup{match.dealt, match.leader, kDirection, match.round == 1, firstRound, match.timesBefore});
        for (const Json& each : kept["moves"].items()) {
            const int seat = each["seat"].asInt();
            const Cards cards = unpacked<Cards>(each["cards"]);
            if (m_round->over() ||
                (cards.empty() ? m_round->pass(seat) : m_round->play(seat, cards)) != PlayError::None)
                throw std::runtime_error("a kept play that the referee refuses");
            // The moves are collected again so that the next keepHand() can write the whole round.
            match.moves.emplace_back(seat, cards);
        }
        match.times = m_round->times();
        // The last card was down but the round not yet closed, so only the closing step is still
        // due.
        if (m_round->over()) {
            m_nextStep = m_server.timers.after(kLastPlayTime, [this] { endRound(); });
            break;
        }
        // windClock() is called directly because beginTurn() would overwrite the kept deadline
        // with a whole new turn.
        m_turnEnd = restart.moved(Millis(kept["turnEnd"].asInt64()));
        windClock();
        break;
    }
    case Phase::BetweenRounds:
        // startRound() raises the round number, so from the last round it would run beyond the
        // match.
        if (match.round == kTotalRounds)
            throw std::runtime_error("a match kept past its last round");
        m_nextStep = m_server.timers.after(kBetweenRounds, [this] { startRound(); });
        break;
    }
}

} // namespace sandbox::slave
