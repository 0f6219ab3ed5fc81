/*
 * Runs the hands of one table as a chain of timed steps: countdown, stakes, wild card, deal,
 * turns, result, and countdown again. Moves from packets, from bots and from auto-play all pass
 * through play(), which asks the Round, records what it accepts and sends out its announcements;
 * an Ending among them leads to end() and then gameOver(). The next step is held in m_nextStep,
 * and m_turnOpen tells whether moves are taken at all. m_round stays set until gameOver(), so the
 * table counts as busy while the result is shown.
 */
#include "sandbox/mixed_ten/mixed_ten_table.h"

#include "base/log.h"
#include "sandbox/mixed_ten/strategy.h"

#include <algorithm>
#include <map>

namespace sandbox::mixed_ten {

namespace {

using std::chrono::seconds;

// How long the clients' animations take.
constexpr Millis kWinShown = 6s;
constexpr Millis kDrawnHandShown = 5s;
// A person's clock is never wound for less than this, so one who takes his hand back in the last
// second of a turn can still move.
constexpr Millis kLeastTimeAfterAutoPlay = 3s;

constexpr int kExpForAHand = 10;
// Given in place of kExpForAHand, not on top of it.
constexpr int kExpForAWin = 25;

} // namespace

MixedTenTable::MixedTenTable(const Setup& setup, std::optional<StackedDeck>& stacked)
    : Table(setup, SEAT_COUNT), m_stacked(stacked) {
    m_packets.on<CancelTrusteeReq>([this](Uid uid, const auto&) { setAutoPlay(uid, false); });
    m_packets.on<GetBillReq>([this](Uid uid, const auto&) { runningBillAsked(uid); });
    m_packets.on<LeaveBillReq>([this](Uid uid, const auto&) { leavingBillAsked(uid); });
    acceptMove<GetCardReq>();
    acceptMove<DisCardReq>();
    acceptMove<DeclareWinReq>();
}

template <class Request>
void MixedTenTable::acceptMove() {
    m_packets.on<Request>([this](Uid uid, const Request& move) {
        // One who has walked out of the hand is played for, and moves no more of his own.
        if (!m_forfeits.contains(uid))
            play(uid, move);
    });
}

void MixedTenTable::onSeated(Uid) {
    awaitStart();
}

void MixedTenTable::onVacated(Uid uid) {
    m_autoPlay.erase(uid);
}

// May be called after any change at the table: it does nothing while a hand or a countdown is
// under way. The countdown is not stopped when somebody leaves, which is why start() checks
// everything again.
void MixedTenTable::awaitStart() {
    if (isBusy() || m_countingDown || !canStart())
        return;
    m_countingDown = true;
    m_startAt = m_server.clock.ticks() + seconds(kStartSeconds);
    m_countdown = m_server.timers.after(seconds(kStartSeconds), [this] {
        m_countingDown = false;
        start();
    });
}

bool MixedTenTable::canStart() const {
    const std::vector<Uid> uids = seated();
    return !dealsNoMore() && !awaitsBot() && !people().empty() &&
           std::count_if(uids.begin(), uids.end(), [this](Uid uid) { return canAffordAHand(uid); }) >= 2;
}

void MixedTenTable::start() {
    for (const Uid uid : seated()) {
        if (!canAffordAHand(uid))
            standUp(uid, wire::StandUpReason::TooFewChips);
    }
    // Those stood up above may have left too few to play. m_countingDown is false by now, so
    // awaitStart() can count anew.
    if (isBusy() || !canStart()) {
        awaitStart();
        return;
    }
    std::vector<Uid> uids = seated();
    const auto first = m_stacked
                           ? std::find_if(uids.begin(), uids.end(), [this](Uid uid) { return !m_bots.isBot(uid); })
                           : uids.begin() + m_server.random.between(0, static_cast<int>(uids.size()) - 1);
    // The order of the seats is kept and only the beginning moves: A, B, C with B first becomes B,
    // C, A. Round deals and plays in this order.
    std::rotate(uids.begin(), first, uids.end());

    std::vector<Round::Player> players;
    players.reserve(uids.size());
    for (const Uid uid : uids)
        players.push_back({.uid = uid, .seatId = seatOf(uid)});
    // The deck, the round and the stakes are all set before takeStakes(), as keepHand() reads them
    // for the row that is written with the stakes.
    m_deck = nextDeck(uids.size());
    m_moves.clear();
    m_round.emplace(std::move(players), m_deck);
    // The stakes go into the pot as the hand begins, as the table shows them leave the seats.
    std::vector<std::pair<Uid, Chips>> stakes;
    m_paid.clear();
    m_pot = 0;
    for (const Uid uid : uids) {
        // Stays between 0 and the ante, the range outside which replay() throws a kept stake out.
        const Chips stake = std::clamp<Chips>(chipsAtTable(uid), 0, room().ante);
        stakes.emplace_back(uid, stake);
        m_paid[uid] = stake;
        m_pot += stake;
    }
    m_settling.reset();
    if (!takeStakes(stakes)) {
        // No chip has left a wallet: the hand begins at the next count, once the database keeps its stakes.
        m_round.reset();
        m_moves.clear();
        m_paid.clear();
        m_pot = 0;
        awaitStart();
        return;
    }
    broadcast(GameStarted{static_cast<Int>(m_pot)});
    m_nextStep = m_server.timers.after(kDealStep, [this] { revealWild(); });
}

// Lays the deck out as Round takes it: the wild card, then a full hand for each player in turn,
// then the new pile from its top. The exchange empties the shared slot, so a stack serves one
// deal. Named cards leave the full deck before the shuffle, and the shuffled rest fills every gap:
// a hand stacked with two cards keeps them and draws kHandSize - 2 more. Hands beyond the number
// of players are dropped, and their cards stay in the shuffle.
CardList MixedTenTable::nextDeck(std::size_t players) {
    StackedDeck stacked = std::exchange(m_stacked, std::nullopt).value_or(StackedDeck());
    stacked.hands.resize(players);
    CardList rest = fullDeck();
    const auto takeOut = [&rest](const CardList& named) {
        std::erase_if(rest, [&](Card card) { return std::find(named.begin(), named.end(), card) != named.end(); });
    };
    takeOut(stacked.newPile);
    for (CardList& hand : stacked.hands) {
        hand.resize(std::min<std::size_t>(hand.size(), kHandSize));
        takeOut(hand);
    }
    if (stacked.wild)
        takeOut({*stacked.wild});
    m_server.random.shuffle(rest);

    const auto deal = [&rest] {
        const Card card = rest.back();
        rest.pop_back();
        return card;
    };
    CardList deck{stacked.wild ? *stacked.wild : deal()};
    for (CardList& hand : stacked.hands) {
        while (hand.size() < kHandSize)
            hand.push_back(deal());
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    deck.insert(deck.end(), stacked.newPile.begin(), stacked.newPile.end());
    deck.insert(deck.end(), rest.begin(), rest.end());
    return deck;
}

// Until beginTurn() opens the turn, play() answers moves with OutOfTurn, though the round already
// has a current player.
void MixedTenTable::revealWild() {
    broadcast(DealBegun{m_round->wildCard(), m_round->stockSize()});
    m_nextStep = m_server.timers.after(kDealStep, [this] { dealHands(); });
}

void MixedTenTable::dealHands() {
    for (const Round::Player& player : m_round->players())
        send(player.uid, HandDealt{player.hand});
    m_nextStep = m_server.timers.after(kDealStep, [this] { beginTurn(); });
}

void MixedTenTable::beginTurn() {
    m_turnOpen = true;
    m_turnEnd = m_server.clock.ticks() + seconds(kTurnSeconds);
    broadcast(TurnBegun{m_round->current().uid, m_round->current().seatId, kTurnSeconds});
    windClock();
}

// Called again after a draw and after a change of auto-play, without touching m_turnEnd: drawing
// and discarding share one turn's time. A move played for somebody is chosen when the timer fires,
// from the round as it is then.
void MixedTenTable::windClock() {
    const Uid uid = m_round->current().uid;
    if (playsItself(uid)) {
        m_nextStep = m_server.timers.after(
            m_bots.humanMoment(), [this, uid] { play(uid, chooseMove(viewOf(*m_round), !m_forfeits.contains(uid))); });
        return;
    }
    // With 12 seconds of the turn left he gets 12, with 1 left he gets 3. When they run out,
    // setAutoPlay() winds the clock once more, now at a bot's pace.
    const Millis left = std::max(m_turnEnd - m_server.clock.ticks(), kLeastTimeAfterAutoPlay);
    m_nextStep = m_server.timers.after(left, [this, uid] { setAutoPlay(uid, true); });
}

void MixedTenTable::play(Uid uid, const Move& move) {
    const std::optional<Refusal> forced = takeForcedRefusal(uid, move);
    const Outcome outcome = forced       ? Outcome{*forced}
                            : m_turnOpen ? m_round->play(uid, move)
                                         : Outcome{Refusal::OutOfTurn};
    if (outcome.refusal != Refusal::None) {
        base::log::info("table {} refuses move {} of {}: {}", id(), move.index(), uid, int(outcome.refusal));
        return;
    }
    // Only accepted moves are kept, as replay() throws on one that the referee refuses.
    m_moves.emplace_back(uid, move);
    for (const Announcement& said : outcome.announcements)
        announce(said);
    if (m_round->over())
        return;
    // The turn passes with a discard; after a draw the same player is still to move.
    if (m_round->current().uid != uid) {
        beginTurn();
        return;
    }
    if (!playsItself(uid) && m_round->canWin())
        send(uid, WinTips{});
    windClock();
}

// The forced refusal waits through moves that its reason cannot answer and through those the
// server plays, and is used up by the first that fits.
std::optional<Refusal> MixedTenTable::takeForcedRefusal(Uid uid, const Move& move) {
    if (!m_forced || m_forced->first != uid || playsItself(uid) || !canRefuse(move, m_forced->second))
        return std::nullopt;
    return std::exchange(m_forced, std::nullopt)->second;
}

void MixedTenTable::announce(const Announcement& said) {
    if (const auto* ending = std::get_if<Ending>(&said)) {
        end(*ending);
        return;
    }
    for (const Uid uid : members()) {
        // A fresh copy for each member, so that hiding the card from one does not hide it from the
        // player who drew it.
        Announcement told = said;
        if (auto* drew = std::get_if<Drew>(&told); drew && drew->uid != uid && drew->cardWhere == DrawFrom::NewPile)
            drew->card = {};
        std::visit(
            [&](const auto& packet) {
                // Ending has been dealt with above, but visit still compiles this for every
                // alternative, so those that are no packets must be skipped here.
                if constexpr (wire::Packet<std::decay_t<decltype(packet)>>)
                    send(uid, packet);
            },
            told);
    }
}

void MixedTenTable::end(const Ending& ending) {
    m_turnOpen = false;
    // Every stake lies in the pot already. The shooter pays one more into it, as far as his chips at the table go: he
    // may have spent or given chips away during the hand. One who walked out of the hand pays nothing more.
    const bool shooterPays = ending.shooter && !m_forfeits.contains(ending.shooter);
    const Chips shot = shooterPays ? std::clamp<Chips>(chipsAtTable(ending.shooter), 0, room().ante) : 0;
    std::map<Uid, Chips> lost;
    Chips given = 0;
    for (const Round::Player& player : m_round->players()) {
        if (player.uid == ending.winner)
            continue;
        lost[player.uid] = m_paid[player.uid] + (player.uid == ending.shooter ? shot : 0);
        if (ending.winner != 0)
            given += lost[player.uid];
    }
    // Say the ante is 100, and A wins against B, the shooter, and C. B loses 200 and C 100, so
    // given is 300 and winChip, with A's own stake, 400. The results are +300, -200 and -100,
    // which add up to zero.
    const Chips winChip = ending.winner ? given + m_paid[ending.winner] : 0;

    Won won{.winType = ending.winner ? WinType::Won : WinType::Drawn};
    std::vector<HandResult> results;
    std::vector<Settlement> settlements;
    for (const Round::Player& player : m_round->players()) {
        // A drawn hand gives each his stake back, but not to one who walked out of it.
        const bool forfeited = m_forfeits.contains(player.uid);
        const Chips result = player.uid == ending.winner       ? given
                             : ending.winner != 0 || forfeited ? -lost[player.uid]
                                                               : 0;
        results.push_back({.uid = player.uid,
                           .won = result,
                           .exp = player.uid == ending.winner ? kExpForAWin : kExpForAHand,
                           .paid = m_paid[player.uid]});
        settlements.push_back({player.uid, player.seatId, static_cast<Int>(result)});
        won.playingUsers.push_back({player.uid, player.seatId});
    }
    // Nothing has been shown yet if this fails. The callback runs end() from the top, so the steps
    // above must bear repeating: the sums are local and are worked out afresh.
    if (!payOut(results, [this, ending] { end(ending); }))
        return;
    if (ending.winner) {
        const Round::Player& winner = *m_round->find(ending.winner);
        won = {.winType = WinType::Won,
               .uid = winner.uid,
               .seatId = winner.seatId,
               .cards = ending.cards,
               .winChip = static_cast<Int>(winChip),
               .shootUid = ending.shooter,
               .shootSeatId = ending.shooter ? m_round->find(ending.shooter)->seatId : 0,
               .shootMoney = static_cast<Int>(-shot)};
    }
    broadcast(won);
    m_settling = Settling{won, std::move(settlements)};
    m_nextStep = m_server.timers.after(ending.winner ? kWinShown : kDrawnHandShown, [this] { gameOver(); });
}

// Copies the results before m_settling is cleared, and clears m_round before awaitStart(), which
// would otherwise find the table busy and start no countdown.
void MixedTenTable::gameOver() {
    GameOver over{m_settling->results, kStartSeconds, {}};
    for (const Settlement& result : over.users)
        over.expList.push_back({result.uid, static_cast<Int>(m_server.accounts.get(result.uid).exp)});
    broadcast(over);
    m_round.reset();
    m_moves.clear();
    m_settling.reset();
    m_autoPlay.clear();
    m_forfeits.clear();
    m_paid.clear();
    m_pot = 0;
    reviewSeats();
    awaitStart();
}

// Leaving in the middle of a hand loses it, as the player was warned: his stake, which the pot holds already, stays
// there, and nothing that the hand does later pays or charges him. So the hand no longer holds him either: he may
// take another table, or a private room, at once.
void MixedTenTable::onQuit(Uid uid) {
    m_forfeits.insert(uid);
    letGo(uid);
}

void MixedTenTable::setAutoPlay(Uid uid, bool on) {
    // A change to the state he is already in sends nothing and leaves the clock alone. One who
    // walked out cannot get his hand back.
    if (!isPlaying(uid) || m_autoPlay.contains(uid) == on || (!on && m_forfeits.contains(uid)))
        return;
    if (on)
        m_autoPlay.insert(uid);
    else
        m_autoPlay.erase(uid);
    send(uid, TrusteeRsp{on});
    if (!m_turnOpen || m_round->current().uid != uid)
        return;
    // Three pairs that the server drew for him are his to declare.
    if (!on && m_round->canWin())
        send(uid, WinTips{});
    windClock();
}

} // namespace sandbox::mixed_ten
