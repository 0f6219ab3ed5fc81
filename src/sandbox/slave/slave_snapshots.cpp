/*
 * Builds what a client needs to draw the table from nothing. Between matches that is the seats and
 * their readiness; during a match it is the trick, the hands, the ranks so far and the running
 * clocks. The same reconnect snapshot also shows a match that has ended, so it takes the match as
 * a parameter and reads the live round only while one is being played.
 */
#include "sandbox/slave/slave_table.h"

// How a Slave table shows itself to a player who has just come in or come back.
namespace sandbox::slave {

void SlaveTable::showTable(Uid uid, bool isBack) {
    if (!m_match) {
        // Back between matches, the player has the whole time to get ready again, as the snapshot tells the client.
        if (isBack && !m_seatStates.at(uid).ready)
            awaitReady(uid);
        // One who was cut off when the last match's result was told sees that match at its end and hears the
        // result again, before the table as it is now.
        if (isBack && m_ended && m_ended->missedBy.erase(uid) > 0) {
            // The erase above both asks and forgets, so each player gets the missed result once.
            // The snapshot goes first because the result and the hands left belong to that match's
            // seats.
            send(uid, reconnectSnapshot(uid, m_ended->match));
            send(uid, m_ended->over);
            send(uid, m_ended->left);
        }
        send(uid, loginSnapshot());
        return;
    }
    send(uid, reconnectSnapshot(uid, *m_match));
}

LoginSnapshot SlaveTable::loginSnapshot() const {
    LoginSnapshot snapshot{.gameLevel = room().level,
                           .readyTimeout = kReadySeconds,
                           .baseChips = room().ante,
                           .maxTimes = kMaxTimes,
                           .totalRound = kTotalRounds,
                           .round = roundNumber()};
    for (const Uid uid : seated()) {
        const Seat& seat = m_seatStates.at(uid);
        snapshot.user.push_back({uid, seatOf(uid), seat.ready, chipsAtTable(uid), profileOf(uid)});
        // Only seats that are still to get ready are listed, and a deadline already past shows as
        // 0 seconds.
        if (!seat.ready)
            snapshot.readyTimes.push_back({uid, static_cast<Short>(std::max(secondsUntil(seat.readyBy), 0))});
    }
    return snapshot;
}

// Players are looked up through the given match and not through m_match, which is empty when an
// ended match is shown.
ReconnectSnapshot SlaveTable::reconnectSnapshot(Uid uid, const Match& match) const {
    // For an ended match m_match is empty, so this is false and nothing below touches a round.
    const bool playing = m_match && m_round.has_value();
    const bool exchanging = match.phase == Phase::Exchange;
    // The turn's time is at least 1 second while a round is played and 0 otherwise. The exchange's
    // time may reach 0, so -1 marks that there is no exchange.
    ReconnectSnapshot snapshot{.gameLevel = room().level,
                               .baseChips = room().ante,
                               .timeOutCard = kTurnSeconds,
                               .outRemainTime = static_cast<Short>(playing ? std::max(secondsUntil(m_turnEnd), 1) : 0),
                               .tableState = 1,
                               .isNewRound = playing && m_round->leads(),
                               .totalRound = kTotalRounds,
                               .curRound = match.round,
                               .outPath = kDirection,
                               .largessRemainTime =
                                   static_cast<Short>(exchanging ? std::max(secondsUntil(match.exchangeEnd), 0) : -1),
                               .clearTime = match.times,
                               .maxTimes = kMaxTimes};
    if (playing) {
        snapshot.nextOutUserId = uidAt(match, m_round->current());
        // The owner is -1 while no play lies on the table and must not be used as an index.
        snapshot.curBigUser = m_round->tableOwner() >= 0 ? uidAt(match, m_round->tableOwner()) : -1;
        snapshot.currOutCards = m_round->table();
        snapshot.cardsType = static_cast<Byte>(playOf(m_round->table()).shape);
    }
    for (int index = 0; index < kSeats; ++index) {
        if (exchanging && match.returns[index])
            snapshot.largess.push_back({uidAt(match, index), *match.returns[index]});
        snapshot.playOrder.push_back(uidAt(match, index));
    }

    // Once play has begun the round holds the true hands, while match.dealt stays as it was at the
    // start of play. Before that, dealt is right, and between rounds nobody holds cards.
    const auto handOf = [&](int index) {
        if (playing)
            return m_round->hands()[index];
        return match.phase == Phase::BetweenRounds ? Cards{} : match.dealt[index];
    };
    const auto stateOf = [&](int index) {
        // Being out of the round goes before automatic play, so a finished player is shown as
        // finished even if both hold.
        if (playing && m_round->ranks()[index] != Rank::None)
            return PlayerState::Finished;
        return autoPlays(uidAt(match, index)) ? PlayerState::AutoPlay : PlayerState::Playing;
    };
    for (int index = 0; index < kSeats; ++index) {
        const Uid other = uidAt(match, index);
        // Whoever has gone since the match ended is left out.
        if (!has(other))
            continue;
        const bool ai = autoPlays(other);
        // A hand's cards go only to its owner; for the others just the number of cards is sent.
        if (other == uid) {
            snapshot.seatId = index + 1;
            snapshot.status = stateOf(index);
            snapshot.ai = ai;
            snapshot.cards = handOf(index);
        } else {
            snapshot.otherUsers.push_back(
                {other, index + 1, stateOf(index), ai, static_cast<Byte>(handOf(index).size()), profileOf(other)});
        }
        if (playing && m_round->hasPassed(index))
            snapshot.passUid.push_back(other);

        RankedUser ranked{other, {}};
        // Each finished round gives one row, and each row repeats the player's total for the
        // match. In round 3 under play a player has two such rows, then the one below for the
        // current round, with 0 points so far.
        for (std::size_t round = 0; round < match.ranks.size(); ++round)
            ranked.ranks.push_back(
                {static_cast<Byte>(match.ranks[round][index]), match.points[index], match.roundPoints[round][index]});
        if (playing)
            ranked.ranks.push_back({static_cast<Byte>(m_round->ranks()[index]), match.points[index], 0});
        snapshot.rankUsers.push_back(ranked);
        snapshot.moneyInfos.push_back({other, chipsAtTable(other)});
    }
    // A watcher sees the seated players, and no hand.
    return snapshot;
}

} // namespace sandbox::slave
