/*
 * Runs a Dummy table through its cycle: getting ready, countdown, deal, turns, the ending's
 * announcements, payout and getting ready again. The referee in m_round decides which moves count,
 * while this code times the steps and sends out what the referee announces. The countdown, the
 * deal's pause, the turn clock and the ending share m_nextStep as their timer. Moves from clients,
 * bots and auto-play all pass through play, which records the accepted ones so that the hand can
 * be replayed.
 */
#include "sandbox/dummy/dummy_table.h"

#include "games/dummy/rules/scoring.h"
#include "sandbox/dummy/strategy.h"

#include <algorithm>

namespace sandbox::dummy {

namespace {

using std::chrono::seconds;

// How long the clients' animations take.
constexpr Millis kCountdown = 3200ms;
constexpr Millis kOneShotReplay = 2200ms;
constexpr Millis kKnockTime = 3000ms;
constexpr Millis kTokenTime = 1200ms;

constexpr Millis kLeastTimeAfterAutoPlay = 5s;
constexpr int kExpForAHand = 10;
constexpr int kExpForAWin = 25;

// Announcements without an animation of their own wait 0ms, so the next one follows on the next
// timer.
Millis timeToShow(const Announcement& said) {
    if (std::holds_alternative<OneShotKnocked>(said))
        return kOneShotReplay;
    if (std::holds_alternative<Knocked>(said))
        return kKnockTime;
    return std::holds_alternative<TokenScored>(said) ? kTokenTime : 0ms;
}

} // namespace

DummyTable::DummyTable(const Setup& setup, std::optional<StackedDeck>& stacked)
    : Table(setup, SEAT_COUNT), m_stacked(stacked) {
    m_packets.on<ReadyReq>([this](Uid uid, const auto&) { getReady(uid); });
    m_packets.on<CancelTrusteeReq>([this](Uid uid, const auto&) { setAutoPlay(uid, false); });
    m_packets.on<GetBillReq>([this](Uid uid, const auto&) { runningBillAsked(uid); });
    m_packets.on<LeaveBillReq>([this](Uid uid, const auto&) { leavingBillAsked(uid); });
    acceptMove<DrawReq>();
    acceptMove<PickUpReq>();
    acceptMove<MeldReq>();
    acceptMove<LayOffReq>();
    acceptMove<DiscardReq>();
    acceptMove<KnockReq>();
    acceptMove<OneShotKnockReq>();
}

// Every request type registered here is also an alternative of Move, so one handler serves them
// all and leaves turn and phase to play.
template <class Request>
void DummyTable::acceptMove() {
    m_packets.on<Request>([this](Uid uid, const Request& move) { play(uid, move); });
}

// Somebody who sits down during a hand gets no ready clock yet; endHand starts one for each seat.
void DummyTable::onSeated(Uid uid) {
    m_seatStates[uid] = {};
    if (!m_round)
        awaitReady(uid);
}

void DummyTable::onVacated(Uid uid) {
    m_seatStates.erase(uid);
    // The player who left may have been the last one not ready, so the others may be able to start
    // now.
    startIfReady();
}

// The clock's callback is getReady itself, so letting the time run out has the same effect as
// asking to be ready. The deadline is stored as well, because the snapshots count down from it.
void DummyTable::awaitReady(Uid uid) {
    Seat& seat = m_seatStates.at(uid);
    seat.ready = false;
    seat.readyBy = m_server.clock.ticks() + seconds(kReadySeconds);
    seat.readyClock = readyClock(uid, seconds(kReadySeconds), [this, uid] { getReady(uid); });
}

void DummyTable::getReady(Uid uid) {
    const auto seat = m_seatStates.find(uid);
    // The request can come from somebody without a seat or in the middle of a hand, and is then
    // ignored.
    if (seat == m_seatStates.end() || m_round)
        return;
    if (!canAffordAHand(uid)) {
        standUp(uid, wire::StandUpReason::TooFewChips);
        return;
    }
    seat->second.ready = true;
    seat->second.readyClock.reset();
    broadcast(UserReady{uid});
    startIfReady();
}

// Called after each change that could complete the conditions. isBusy is true during the countdown
// too, so a repeated call cannot start a second one.
void DummyTable::startIfReady() {
    const auto isReady = [](const auto& entry) { return entry.second.ready; };
    if (isBusy() || dealsNoMore() || awaitsBot() || people().empty() || m_seatStates.size() < 2 ||
        !std::all_of(m_seatStates.begin(), m_seatStates.end(), isReady))
        return;
    m_countingDown = true;
    // From here on, a player who comes back is shown the table and no longer the last result.
    m_settling.reset();
    broadcast(GameStarted{});
    m_nextStep = m_server.timers.after(kCountdown, [this] { deal(); });
}

void DummyTable::deal() {
    m_countingDown = false;
    std::vector<Uid> uids = seated();
    // Players may have left during the countdown. With fewer than two, the table goes back to
    // waiting.
    if (uids.size() < 2)
        return;
    // A stacked deck needs a known first player, so it starts with the first seat that is no bot;
    // otherwise the start is random. If all are bots, the search gives the end and the rotation
    // changes nothing.
    const auto first = m_stacked
                           ? std::find_if(uids.begin(), uids.end(), [this](Uid uid) { return !m_bots.isBot(uid); })
                           : uids.begin() + m_server.random.between(0, static_cast<int>(uids.size()) - 1);
    // Seats 5, 6, 7 with 6 chosen become 6, 7, 5, which is the order of play.
    std::rotate(uids.begin(), first, uids.end());

    // Whoever sat down during the countdown is dealt in too: the deal gives a card count to every seat on screen.
    std::vector<Round::Player> players;
    for (const Uid uid : uids) {
        players.push_back({.uid = uid, .seatId = seatOf(uid)});
        m_seatStates.at(uid).readyClock.reset();
        // The old value tells whether the others have heard of this player's readiness already.
        if (!std::exchange(m_seatStates.at(uid).ready, true))
            broadcast(UserReady{uid});
    }
    m_deck = nextDeck(uids.size());
    // The deck and the moves are replaced together, since a replay needs the moves that belong to
    // this very deck.
    m_moves.clear();
    const Round& round = m_round.emplace(std::move(players), m_deck, kTurnSeconds);
    broadcast(DealBegun{round.headCard(), round.stockSize(), handSize(static_cast<int>(uids.size())), kDirection});
    // Each hand goes to its owner alone; the broadcast before it carries only the head card and
    // the counts.
    for (const Round::Player& player : round.players())
        send(player.uid, HandDealt{player.hand});
    m_nextStep = m_server.timers.after(kDealTime, [this] { beginTurn(); });
}

// Builds the order that Round deals from: the hands one after another in order of play, then the
// head card, then the stock. Taking the stacked deck empties the shared optional, so it serves one
// deal only.
CardList DummyTable::nextDeck(std::size_t players) {
    StackedDeck stacked = std::exchange(m_stacked, std::nullopt).value_or(StackedDeck());
    // Hands for absent players are dropped and missing ones start empty. This comes before rest is
    // reduced, so the dropped cards are still dealt.
    stacked.hands.resize(players);
    CardList rest = CardTools::removeCards(fullDeck(), stacked.headAndStock);
    const auto size = static_cast<std::size_t>(handSize(static_cast<int>(players)));
    for (CardList& hand : stacked.hands) {
        // Cards beyond the hand's size are cut off first and so stay in rest.
        hand.resize(std::min(hand.size(), size));
        rest = CardTools::removeCards(rest, hand);
    }
    m_server.random.shuffle(rest);
    // The named head and stock go in front after the shuffle, while hands are filled from the
    // back. A hand with 5 named cards out of 7 takes 2 from the back, and the named stock is
    // touched only if the other cards run out.
    rest.insert(rest.begin(), stacked.headAndStock.begin(), stacked.headAndStock.end());

    CardList deck;
    for (CardList& hand : stacked.hands) {
        for (; hand.size() < size; rest.pop_back())
            hand.push_back(rest.back());
        deck = CardTools::joinCards(deck, hand);
    }
    return CardTools::joinCards(deck, rest);
}

void DummyTable::beginTurn() {
    m_turnOpen = true;
    // The deadline must be set before windClock, which works out the remaining time from it.
    m_turnEnd = m_server.clock.ticks() + seconds(kTurnSeconds);
    broadcast(TurnBegun{m_round->current().uid, m_round->current().seatId, kTurnSeconds});
    windClock();
}

// Bots and players on auto-play get a move chosen after a short pause. For others, running out of
// time switches auto-play on, and setAutoPlay then calls this again to make the move.
void DummyTable::windClock() {
    const Uid uid = m_round->current().uid;
    if (m_bots.isBot(uid) || m_seatStates.at(uid).autoPlay) {
        m_nextStep =
            m_server.timers.after(m_bots.humanMoment(), [this, uid] { play(uid, chooseMove(viewOf(*m_round))); });
        return;
    }
    // Whoever takes over from auto-play with 2 seconds left gets 5, and with 12 left keeps 12.
    const Millis left = std::max(m_turnEnd - m_server.clock.ticks(), kLeastTimeAfterAutoPlay);
    m_nextStep = m_server.timers.after(left, [this, uid] { setAutoPlay(uid, true); });
}

void DummyTable::play(Uid uid, const Move& move) {
    // The turn is closed between the deal and the first turn and again after the last move, so
    // moves are refused then although a round exists.
    const Outcome outcome = m_turnOpen ? m_round->play(uid, move) : Outcome{Refusal::OutOfTurn};
    if (outcome.refusal != Refusal::None) {
        send(uid, CardError{static_cast<int>(outcome.refusal)});
        return;
    }
    m_moves.emplace_back(uid, move);
    if (m_round->over()) {
        m_turnOpen = false;
        announceEnding({outcome.announcements.begin(), outcome.announcements.end()});
        return;
    }
    for (const Announcement& said : outcome.announcements)
        announce(said);
    if (m_round->current().uid != uid) {
        beginTurn();
        return;
    }
    // The same player goes on, for example after drawing, and gets the full turn time again
    // without a new TurnBegun.
    m_turnEnd = m_server.clock.ticks() + seconds(kTurnSeconds);
    windClock();
}

void DummyTable::announce(const Announcement& said) {
    for (const Uid uid : members()) {
        if (m_sawTheEnding.contains(uid))
            continue;
        // Each receiver gets a copy, because the drawn card is blanked for everybody but the
        // player who drew it.
        Announcement told = said;
        if (auto* drew = std::get_if<Drew>(&told); drew && drew->uid != uid)
            drew->card = {};
        std::visit([&](const auto& packet) { send(uid, packet); }, told);
    }
}

// Sends one announcement, waits for its animation and calls itself with the rest. The hand is paid
// only when none are left, so m_round stays in place until then.
void DummyTable::announceEnding(std::deque<Announcement> rest) {
    if (rest.empty()) {
        endHand();
        return;
    }
    const Announcement said = std::move(rest.front());
    rest.pop_front();
    announce(said);
    m_nextStep = m_server.timers.after(timeToShow(said), [this, rest] { announceEnding(rest); });
}

void DummyTable::setAutoPlay(Uid uid, bool on) {
    const auto seat = m_seatStates.find(uid);
    if (seat == m_seatStates.end())
        return;
    seat->second.autoPlay = on;
    send(uid, TrusteeRsp{on});
    broadcast(AutoPlayChanged{uid, seatOf(uid), on});
    // In the player's own turn the running timer no longer fits: switching on needs a quick move,
    // switching off needs the player's remaining time.
    if (m_turnOpen && m_round->current().uid == uid)
        windClock();
}

// Pays the hand, tells the result and clears the table for the next one. The standings, winnings
// and result records share one order, so index i is the same player in all three.
void DummyTable::endHand() {
    GameOver over{m_round->results(), kReadySeconds};
    std::vector<Standing> standings;
    standings.reserve(over.user.size());
    for (const ResultRecord& record : over.user)
        standings.push_back({record.totalScore, chipsAtTable(record.uid)});
    const std::vector<Chips> won = settle(standings, room().ante);

    std::vector<HandResult> results;
    for (std::size_t i = 0; i < won.size(); ++i) {
        over.user[i].winMoney = won[i];
        results.push_back({over.user[i].uid, won[i], won[i] > 0 ? kExpForAWin : kExpForAHand});
    }
    // When payOut returns false, the round is still whole, so the callback can run this method
    // again from the start.
    if (!payOut(results, [this] { endHand(); }))
        return;
    for (const HandResult& result : results) {
        over.expList.push_back({result.uid, static_cast<int>(m_server.accounts.get(result.uid).exp)});
        if (m_seatStates.at(result.uid).autoPlay)
            setAutoPlay(result.uid, false);
    }
    broadcast(over);

    m_settling = {{over.user, kReadySeconds, m_round->headCard()}, m_server.clock.ticks() + seconds(kReadySeconds)};
    for (const HandResult& result : results) {
        if (!m_bots.isBot(result.uid) && !isPresent(result.uid))
            m_settling->missedBy.insert(result.uid);
    }
    // The round has to go before anybody gets ready, since getReady does nothing while there is
    // one.
    m_round.reset();
    m_moves.clear();
    m_sawTheEnding.clear();
    for (const Uid uid : seated())
        awaitReady(uid);
    reviewSeats();
}

} // namespace sandbox::dummy
