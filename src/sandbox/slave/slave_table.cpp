/*
 * Runs a match from the moment all seats are ready to its payment. Each round is dealt, after the
 * first one followed by an exchange of cards, then played and scored, and each stage schedules the
 * next through m_nextStep, the one pending step of the table. Clients' packets, bots and automatic
 * play all go through the same handlers, so they meet the same checks. The rules of a trick belong
 * to Round; the table adds the clocks, the broadcasts and the record of moves from which a round
 * can be rebuilt.
 */
#include "sandbox/slave/slave_table.h"

#include "sandbox/slave/strategy.h"

#include <algorithm>

namespace sandbox::slave {

namespace {

using std::chrono::seconds;

// How long the clients' animations take. The first round's cards come once the count of 3, 2, 1 has run out and the
// start has swelled in, and play begins once the start has faded and the dealt hand has fanned out: the hand never
// opens under the start, nor the way round spins in across it.
constexpr Millis kCountdown = 3800ms;
// The wait between the exchange's result and the first lead of the round.
constexpr Millis kExchangeTime = 2600ms;
// The experience rises for a second over the user's seat, then the result opens: it is read before the next match.
constexpr Millis kResultTime = 4000ms;

// Whoever takes his seat back from automatic play late in his turn still gets this long to act.
constexpr Millis kLeastTimeAfterAutoPlay = 3s;
constexpr int kExpForAMatch = 10;
constexpr int kExpForAWin = 25;

// A run is sent as type 0; other shapes go out under their own number.
Byte typeOf(const Cards& cards) {
    const Play play = playOf(cards);
    return play.shape == Shape::Run ? 0 : static_cast<Byte>(play.shape);
}

} // namespace

// Gives -1 for anyone who does not play in the match, such as a watcher; callers must test for it
// before using it as an index.
int SlaveTable::Match::indexOf(Uid uid) const {
    const auto found = std::ranges::find(uids, uid);
    return found == uids.end() ? -1 : static_cast<int>(found - uids.begin());
}

// The stacked deck is a reference to the one the game holds, so it is shared: the table that deals
// next uses it up.
SlaveTable::SlaveTable(const Setup& setup, std::optional<StackedDeck>& stacked)
    : Table(setup, SEAT_COUNT), m_stacked(stacked) {
    // A table of four waits for no one who let the time to get ready go by.
    m_idleOnlyWatch = true;
    m_packets.on<ReadyReq>([this](Uid uid, const auto&) { getReady(uid); });
    m_packets.on<OutCardReq>([this](Uid uid, const OutCardReq& play) { onPlay(uid, play.cards); });
    m_packets.on<PassReq>([this](Uid uid, const auto&) { onPass(uid); });
    m_packets.on<LargessReq>([this](Uid uid, const LargessReq& given) { chooseReturn(uid, given.cards); });
    m_packets.on<RequestAiReq>([this](Uid uid, const RequestAiReq& request) { setAutoPlay(uid, request.type == 1); });
}

void SlaveTable::onSeated(Uid uid) {
    // Somebody seated during a match gets an entry but no clock; endMatch() starts the clock for
    // everyone seated.
    m_seatStates[uid] = {};
    if (!m_match)
        awaitReady(uid);
}

void SlaveTable::tellSeated(Uid uid, int seat) {
    send(uid, SitDownRsp{SitDownCode::Seated, chipsAtTable(uid), seat, chipsAtTable(uid)});
    broadcast(BroadcastSitDown{uid, seat, chipsAtTable(uid), m_server.wallet.balance(uid), profileOf(uid)}, uid);
}

void SlaveTable::tellVacated(Uid /*uid*/, int seat) {
    broadcast(BroadcastStandUp{seat});
}

void SlaveTable::onVacated(Uid uid) {
    m_seatStates.erase(uid);
    startIfReady();
}

void SlaveTable::awaitReady(Uid uid) {
    Seat& seat = m_seatStates.at(uid);
    seat.ready = false;
    // The deadline is stored beside the clock because the login snapshot shows the seconds left.
    seat.readyBy = m_server.clock.ticks() + seconds(kReadySeconds);
    seat.readyClock = readyClock(uid, seconds(kReadySeconds), [this, uid] { getReady(uid); });
}

void SlaveTable::getReady(Uid uid) {
    const auto seat = m_seatStates.find(uid);
    if (seat == m_seatStates.end() || m_match || seat->second.ready)
        return;
    // The chips are checked before the seat counts as ready, since the fourth ready seat may start
    // the match at once.
    if (!canAffordAHand(uid)) {
        standUp(uid, wire::StandUpReason::TooFewChips);
        return;
    }
    seat->second.ready = true;
    seat->second.readyClock.reset();
    broadcast(UserReady{uid});
    startIfReady();
}

// May be called at any time: it does nothing unless every condition holds. The number of seats has
// to be tested as well, because all_of is true for an empty table and for one with a single ready
// player.
void SlaveTable::startIfReady() {
    const auto isReady = [](const auto& entry) { return entry.second.ready; };
    if (m_match || dealsNoMore() || people().empty() || static_cast<int>(m_seatStates.size()) < kSeats ||
        !std::ranges::all_of(m_seatStates, isReady))
        return;
    // Everybody may be ready long before the last match's result has been seen.
    if (const Millis now = m_server.clock.ticks(); now < m_resultUntil) {
        // The later call checks everything again, as a player may have left by then.
        m_nextStep = m_server.timers.after(m_resultUntil - now, [this] { startIfReady(); });
        return;
    }
    // From a value: inside its own class a nested struct with default member values does not yet count as
    // default-constructible to every compiler.
    Match& match = m_match.emplace(Match{});
    // A new match replaces the old result, which is no longer told to those who come back.
    m_ended.reset();
    // Seat 1 becomes index 0, and from here the match names its players by index.
    for (const Uid uid : seated())
        match.uids[seatOf(uid) - 1] = uid;
    startRound();
}

void SlaveTable::startRound() {
    Match& match = *m_match;
    ++match.round;
    match.phase = Phase::Dealing;
    // Until the deal, nobody holds cards: the last round's hands are not shown to whoever comes back meanwhile.
    match.dealt = {};
    // A choice left over from the last round would make chooseReturn() refuse the new one.
    match.returns = {};
    broadcast(GameStarted{match.uids[0], match.uids[1], match.uids[2], match.uids[3], match.round});
    // Only the first round opens with the count of 3, 2, 1.
    m_nextStep = m_server.timers.after(match.round == 1 ? kCountdown : 500ms, [this] { deal(); });
}

void SlaveTable::deal() {
    Match& match = *m_match;
    match.dealt = nextHands();
    // Each player is sent his own hand only.
    for (int index = 0; index < kSeats; ++index)
        send(uidAt(index), HandDealt{match.dealt[index]});
    // A watcher is told of the deal with no cards, so that his table counts every seat's.
    for (const Uid uid : members()) {
        if (!match.holds(uid))
            send(uid, HandDealt{});
    }
    if (match.round == 1) {
        // Round 1 has no earlier ranks, so there is no exchange and the 3 of clubs decides who
        // leads.
        const int leader = firstLeader();
        m_nextStep = m_server.timers.after(kDealTime, [this, leader] { beginPlay(leader); });
        return;
    }
    // Before the deal's fan has ended, as a table server names them, so that the givers' highest cards are raised
    // when it does.
    nameTribute();
}

// Needs the whole deck to be dealt. If no hand held the 3 of clubs, the result would be 4, one
// past the last index.
int SlaveTable::firstLeader() const {
    const auto opener =
        std::ranges::find_if(m_match->dealt, [](const Cards& hand) { return holds(hand, kThreeOfClubs); });
    return static_cast<int>(opener - m_match->dealt.begin());
}

Hands SlaveTable::nextHands() {
    // The exchange empties the shared stack, so it serves a single deal. With no stack, all four
    // hands start empty and are filled at random.
    StackedDeck stacked = std::exchange(m_stacked, std::nullopt).value_or(StackedDeck());
    stacked.hands.resize(kSeats);
    Cards rest = fullDeck();
    for (Cards& hand : stacked.hands) {
        // Hands are cut to size before their cards leave the deck, so a card cut off stays in the
        // rest and is still dealt.
        hand.resize(std::min<std::size_t>(hand.size(), kHandSize));
        rest = without(rest, hand);
    }
    // Only the rest is shuffled. A seat stacked with 5 cards keeps them and draws kHandSize - 5
    // more from the end of the rest.
    m_server.random.shuffle(rest);
    Hands hands;
    for (int index = 0; index < kSeats; ++index) {
        hands[index] = stacked.hands[index];
        for (; hands[index].size() < kHandSize; rest.pop_back())
            hands[index].push_back(rest.back());
    }
    return hands;
}

void SlaveTable::nameTribute() {
    Match& match = *m_match;
    const auto bySeat = seatsByRank(match.ranks.back()).value();
    // The phase must change before anybody chooses, since chooseReturn() refuses in every other
    // one.
    match.phase = Phase::Exchange;
    match.exchangeEnd = m_server.clock.ticks() + seconds(kLargessSeconds);
    broadcast(TributeRoles{uidAt(bySeat[0]), uidAt(bySeat[1]), uidAt(bySeat[2]), uidAt(bySeat[3]), kLargessSeconds});
    // bySeat runs king, queen, people, slave. Only the first two choose what they give; the other
    // two are not asked.
    for (const int index : {bySeat[0], bySeat[1]}) {
        const Uid uid = uidAt(index);
        if (m_bots.isBot(uid) || m_seatStates.at(uid).autoPlay) {
            // The cards are picked now but handed in after a short delay, through the same check
            // as a person's choice.
            const Cards chosen = slave::chooseReturn(match.dealt[index], match.ranks.back()[index]);
            match.returnClocks[index] =
                m_server.timers.after(m_bots.humanMoment(), [this, uid, chosen] { chooseReturn(uid, chosen); });
        }
    }
    // If a choice is still missing when the time is up, the exchange is made without it.
    m_nextStep = m_server.timers.after(seconds(kLargessSeconds), [this] { exchangeIfChosen(true); });
}

void SlaveTable::chooseReturn(Uid uid, const Cards& cards) {
    const int index = m_match ? m_match->indexOf(uid) : -1;
    // The driver's refusal waits for a person's return; the bots' go through meanwhile.
    const bool refused = !m_bots.isBot(uid) && std::exchange(m_refusesReturn, false);
    // The order matters: the index is tested before it is used, and the phase before ranks.back(),
    // which needs a finished round. A second choice for the same seat is refused too.
    if (refused || index < 0 || m_match->phase != Phase::Exchange || m_match->returns[index] ||
        !validReturn(m_match->dealt[index], cards, m_match->ranks.back()[index])) {
        send(uid, LargessRsp{1, uid});
        return;
    }
    m_match->returns[index] = cards;
    // Drops the delayed automatic choice, which would otherwise come after this one and be
    // refused.
    m_match->returnClocks[index].reset();
    broadcast(LargessRsp{0, uid});
    exchangeIfChosen();
}

// Called after each accepted return and once when the time is up. The early calls do nothing until
// both the king and the queen have chosen.
void SlaveTable::exchangeIfChosen(bool timeUp) {
    Match& match = *m_match;
    const Ranks& ranks = match.ranks.back();
    const auto bySeat = seatsByRank(ranks).value();
    const auto [king, queen, people, slave] = bySeat;
    if (!timeUp && (!match.returns[king] || !match.returns[queen]))
        return;
    // An empty set of cards stands for a choice that was not made in time.
    const Exchange made =
        exchange(match.dealt, ranks, match.returns[king].value_or(Cards{}), match.returns[queen].value_or(Cards{}));
    broadcast(LargessResult{uidAt(king), uidAt(queen), uidAt(people), uidAt(slave), made.slaveToKing[0],
                            made.slaveToKing[1], made.peopleToQueen[0], made.kingToSlave[0], made.kingToSlave[1],
                            made.queenToPeople[0]});
    match.dealt = afterExchange(match.dealt, ranks, made);
    // Leaving the Exchange phase makes a return that arrives late be refused, so the hands are
    // exchanged once.
    match.phase = Phase::Dealing;
    // The slave of the last round leads the next.
    m_nextStep = m_server.timers.after(kExchangeTime, [this, slave] { beginPlay(slave); });
}

// Leader, multiplier and dealt hands are stored as they stand before the first move, and the moves
// start empty: together they let restoreMatch() play the round again.
void SlaveTable::beginPlay(int leader) {
    Match& match = *m_match;
    match.phase = Phase::Playing;
    match.leader = leader;
    match.timesBefore = match.times;
    match.moves.clear();
    std::optional<Ranks> firstRound;
    // The first round's ranks are passed only in the last round, the one in which the king may be
    // dethroned.
    if (match.round == kTotalRounds && !match.ranks.empty())
        firstRound = match.ranks.front();
    m_round.emplace(Round::Setup{match.dealt, leader, kDirection, match.round == 1, firstRound, match.times});
    broadcast(PlayBegun{kTurnSeconds, kDirection, uidAt(leader)});
    m_turnEnd = m_server.clock.ticks() + seconds(kTurnSeconds);
    windClock();
}

// Gives the player in turn the full time. windClock() is separate so that the clock can be set
// anew within a turn without moving its deadline.
void SlaveTable::beginTurn() {
    m_turnEnd = m_server.clock.ticks() + seconds(kTurnSeconds);
    windClock();
}

void SlaveTable::windClock() {
    const Uid uid = uidAt(m_round->current());
    if (m_bots.isBot(uid) || m_seatStates.at(uid).autoPlay) {
        m_nextStep = m_server.timers.after(m_bots.humanMoment(), [this, uid] { playFor(uid); });
        return;
    }
    // With 1 second left a player gets 3, with 8 left he gets 8.
    const Millis left = std::max(m_turnEnd - m_server.clock.ticks(), kLeastTimeAfterAutoPlay);
    // Running out of time does not play a card itself. It turns automatic play on, which comes
    // back here through setAutoPlay() and takes the branch above.
    m_nextStep = m_server.timers.after(left, [this, uid] { setAutoPlay(uid, true); });
}

// When the strategy finds nothing to play, the player passes.
void SlaveTable::playFor(Uid uid) {
    if (const std::optional<Cards> play = choosePlay(viewOf(*m_round)))
        onPlay(uid, *play);
    else
        onPass(uid);
}

// The checks run from the table's to the round's: a match and a seat in it, then a refusal set by
// the driver, then the rules. A refused play gets its error code and leaves both the round and the
// running turn clock as they were.
void SlaveTable::onPlay(Uid uid, const Cards& cards) {
    const int seat = m_match ? m_match->indexOf(uid) : -1;
    PlayError error = m_round && seat >= 0 ? PlayError::None : PlayError::OutOfTurn;
    // The prepared refusal is used up by one play from a seat that is not a bot's, before the
    // round sees the cards.
    if (error == PlayError::None && !m_bots.isBot(uid) && m_refusedPlay)
        error = *std::exchange(m_refusedPlay, std::nullopt);
    if (error == PlayError::None)
        error = m_round->play(seat, cards);
    if (error != PlayError::None) {
        send(uid, OutCardError{static_cast<Byte>(error)});
        return;
    }
    afterMove(uid, seat, cards);
}

void SlaveTable::onPass(Uid uid) {
    const int seat = m_match ? m_match->indexOf(uid) : -1;
    const PlayError error = m_round && seat >= 0 ? m_round->pass(seat) : PlayError::OutOfTurn;
    if (error != PlayError::None) {
        send(uid, OutCardError{static_cast<Byte>(error)});
        return;
    }
    afterMove(uid, seat, {});
}

// Runs after the round has taken the move, so current() is already the next player and leads()
// tells that the trick was cleared. An empty set of cards means a pass.
void SlaveTable::afterMove(Uid uid, int seat, const Cards& played) {
    m_match->moves.emplace_back(seat, played);
    const Round& round = *m_round;
    // Nobody is next once the round is over, and the clients are told -1.
    const Uid next = round.over() ? -1 : uidAt(round.current());
    const Byte newTrick = !round.over() && round.leads();
    if (played.empty())
        broadcast(UserPassed{newTrick, uid, next, kDirection});
    else
        broadcast(CardsPlayed{0, kDirection, newTrick, uid, next, static_cast<Byte>(round.ranks()[seat]),
                              typeOf(played), round.times(), played});
    // Copied after each move so that snapshots and the kept match show the current multiplier.
    m_match->times = round.times();
    if (round.over()) {
        // No turn is begun here: m_nextStep now has to end the round.
        m_nextStep = m_server.timers.after(kLastPlayTime, [this] { endRound(); });
        return;
    }
    beginTurn();
}

// Asking for the state that already holds does nothing, so callers may switch it off for everybody
// without causing needless broadcasts.
void SlaveTable::setAutoPlay(Uid uid, bool on) {
    const auto seat = m_seatStates.find(uid);
    // Only a match is played for anybody.
    if (seat == m_seatStates.end() || seat->second.autoPlay == on || (on && !m_match))
        return;
    seat->second.autoPlay = on;
    broadcast(AutoPlayChanged{uid, on ? 1 : 0});
    // The clock depends on automatic play, so it is set again when the change concerns the player
    // in turn. A finished round is left alone, because winding would replace the pending
    // endRound().
    if (m_round && !m_round->over() && uidAt(m_round->current()) == uid)
        windClock();
}

void SlaveTable::endRound() {
    Match& match = *m_match;
    // The ranks are copied because the round is dropped further down, while they are still needed
    // before that for the result and the match.
    const Ranks ranks = m_round->ranks();
    // The match takes the round's points once its last round is paid: a payment that could not be kept ends the
    // round again.
    std::array<int, kSeats> turnPoints{};
    std::array<int, kSeats> points = match.points;
    for (int index = 0; index < kSeats; ++index) {
        turnPoints[index] = pointsOf(ranks[index]);
        points[index] += turnPoints[index];
    }

    // The cap applies only to the multiplier used for the result and the payment; match.times
    // itself keeps its full value.
    GameOver over{
        .baseChip = room().ante, .times = std::min(match.times, kMaxTimes), .isNewRound = 0, .fee = kFeePercent};
    Settlement settled;
    const bool last = match.round == kTotalRounds;
    if (last) {
        std::array<Chips, kSeats> carried{};
        for (int index = 0; index < kSeats; ++index)
            carried[index] = chipsAtTable(uidAt(index));
        // Chips are settled once, from the points of all rounds together, the current one
        // included, and with a view to what each player has at the table.
        settled = settle(points, room().ante, over.times, carried, kFeePercent);
        std::vector<HandResult> results;
        for (int index = 0; index < kSeats; ++index) {
            // The fee comes off before the result is judged: a win of 1000 with a fee of 50 counts
            // as 950 and earns 25 experience, while a result of 0 or less earns 10.
            const Chips won = settled.win[index] - settled.fee[index];
            results.push_back({uidAt(index), won, won > 0 ? kExpForAWin : kExpForAMatch});
        }
        // Up to here neither the match nor the round has been changed, so calling endRound() again
        // repeats the same sums.
        if (!payOut(results, [this] { endRound(); }))
            return;
    }
    // Adding the ranks marks the round as finished; the next exchange takes its roles from the
    // last entry.
    match.ranks.push_back(ranks);
    match.points = points;
    match.roundPoints.push_back(turnPoints);
    for (int index = 0; index < kSeats; ++index) {
        const Uid uid = uidAt(index);
        const Account account = m_server.accounts.get(uid);
        const Chips won = settled.win[index] - settled.fee[index];
        over.user.push_back({.seatId = index + 1,
                             .uid = uid,
                             .status = static_cast<Byte>(ranks[index]),
                             .money = chipsAtTable(uid),
                             .winMoney = settled.win[index],
                             .points = match.points[index],
                             .turnPoints = turnPoints[index],
                             .exp = static_cast<Int>(account.exp),
                             .turnExp = last ? (won > 0 ? kExpForAWin : kExpForAMatch) : 0,
                             .winTimes = static_cast<Int>(account.wins),
                             .loseTimes = static_cast<Int>(account.losses),
                             .fee = settled.fee[index]});
    }
    broadcast(over);
    HandsLeft left;
    for (int index = 0; index < kSeats; ++index) {
        // Players who got rid of all their cards are left out of the list.
        if (!m_round->hands()[index].empty())
            left.users.push_back({uidAt(index), m_round->hands()[index]});
    }
    broadcast(left);
    // From here a snapshot takes no hands or trick from the round.
    m_round.reset();
    // Automatic play ends with the round, as the players' tables clear it; a later turn let go by starts it again.
    for (const Uid uid : match.uids)
        setAutoPlay(uid, false);
    if (last) {
        endMatch(std::move(over), std::move(left));
        return;
    }
    // Here the phase agrees with the number of finished rounds that restoreMatch() expects.
    match.phase = Phase::BetweenRounds;
    m_nextStep = m_server.timers.after(kBetweenRounds, [this] { startRound(); });
}

// Moves the match into m_ended together with its result and the hands left, for players who were
// away. The uids are copied first because the match is gone by the time they are needed.
void SlaveTable::endMatch(GameOver over, HandsLeft left) {
    const std::array<Uid, kSeats> uids = m_match->uids;
    // With this phase the stored match shows no cards when a snapshot of it is made.
    m_match->phase = Phase::BetweenRounds;
    // Clocks of the exchange must not live on inside the stored match.
    for (Lease& clock : m_match->returnClocks)
        clock.reset();
    m_ended.emplace(std::move(*m_match), std::move(over), std::move(left));
    for (const Uid uid : uids) {
        // Bots need no second telling; a person who is away now hears the result on coming back.
        if (!m_bots.isBot(uid) && !isPresent(uid))
            m_ended->missedBy.insert(uid);
    }
    m_match.reset();
    // Set before the seats get ready again, so that startIfReady() holds the next match back until
    // the result has been shown.
    m_resultUntil = m_server.clock.ticks() + kResultTime;
    for (const Uid uid : uids)
        setAutoPlay(uid, false);
    // Goes through those seated now and not the match's players, since the two may differ by the
    // end of a match.
    for (const Uid uid : seated())
        awaitReady(uid);
    reviewSeats();
}

} // namespace sandbox::slave
