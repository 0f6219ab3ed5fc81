#include "sandbox/hilo/hilo_table.h"

#include <algorithm>

namespace sandbox::hilo {

namespace {

using std::chrono::seconds;

// Bots bet between these moments of the betting, so that the bets land while the clock runs.
constexpr int kFirstBotBetMs = 800;
constexpr int kLastBotBetMs = 13'000;

// Where small and big lie on the board.
constexpr std::size_t kSmall = 8;
constexpr std::size_t kBig = 9;

} // namespace

HiloTable::HiloTable(const Setup& setup, const HiloRoom& room, Rigging& rigging, int seatCount)
    : Table(setup, seatCount), m_room(room), m_rigging(rigging) {
    m_packets.on<BetReq>([this](Uid uid, const BetReq& request) { bet(uid, request); });
    m_packets.on<StandUpReq>([this](Uid uid, const auto&) {
        if (seatOf(uid) != 0 && !isPlaying(uid))
            standUp(uid, wire::StandUpReason::OwnChoice);
    });
}

void HiloTable::tellSitDownRefused(Uid uid, wire::SitDownCode code) {
    send(uid, SitDownRsp{code, m_server.money(uid)});
}

void HiloTable::tellSeated(Uid uid, int seat) {
    const Chips chips = chipsAtTable(uid);
    send(uid, SitDownRsp{SitDownCode::Seated, m_server.money(uid), seat, chips});
    broadcast(BroadcastSitDown{uid, seat, chips, m_server.money(uid), profileOf(uid)}, uid);
}

void HiloTable::tellVacated(Uid uid, int seat) {
    broadcast(BroadcastStandUp{seat});
    m_idleRounds.erase(uid);
}

void HiloTable::onSeated(Uid uid) {
    m_idleRounds[uid] = 0;
    startIfIdle();
}

void HiloTable::startIfIdle() {
    if (m_status == TableStatus::Idle && !dealsNoMore() && !people().empty() && !players().empty())
        startRound();
}

void HiloTable::nextStep(Millis delay, std::function<void()> step) {
    m_nextStepAt = m_server.clock.ticks() + delay;
    m_nextStep = m_server.timers.after(delay, std::move(step));
}

void HiloTable::startRound() {
    m_status = TableStatus::Shaking;
    m_bets = RoundBets(betCap());
    m_lastNet.clear();
    const auto roll = [this] { return m_server.random.between(1, 6); };
    m_dice = std::exchange(m_rigging.dice, std::nullopt).value_or(Dice{roll(), roll(), roll()});
    announceStart();
    nextStep(shakeTime(), [this] { openBetting(); });
}

void HiloTable::openBetting() {
    m_status = TableStatus::Betting;
    m_betEnd = m_server.clock.ticks() + kBetTime;
    broadcast(BetStarted{});
    letBotsBet();
    nextStep(kBetTime + openingTime() + std::exchange(m_rigging.lateResult, {}), [this] { endRound(); });
}

void HiloTable::bet(Uid uid, const BetReq& request) {
    const AreaId area{request.betType, request.param};
    BetCode code = BetCode::UPBANKER_BET_NOT_BET_STATE;
    // A refusal that a script asks for is the player's: the bots' bets go on as usual.
    const std::optional<BetCode> rigged =
        m_bots.isBot(uid) ? std::nullopt : std::exchange(m_rigging.refusal, std::nullopt);
    if (rigged)
        code = *rigged;
    else if (m_status == TableStatus::Betting && m_server.clock.ticks() < m_betEnd && mayBet(uid))
        code = m_bets.place(uid, chipsAtTable(uid), area, request.money);
    if (code != BetCode::Accepted) {
        send(uid, BetRsp{code});
        return;
    }
    m_idleRounds[uid] = 0;
    const BetRecord record{area.type, area.param, request.money};
    send(uid, BetRsp{code, record});
    tellBet(uid, record);
}

void HiloTable::endRound() {
    m_status = TableStatus::Settling;
    m_botBets.clear();
    std::vector<Settled> settled;
    for (const Uid uid : m_bets.bettors()) {
        const RoundBets::Settled bets = m_bets.settle(uid, m_dice);
        // Chips can leave a bettor between his bets and the result (an activity, the console): the round takes what
        // he still holds and no more. A win pays up to the most that a wallet holds.
        const Chips held = chipsAtTable(uid);
        const Settled& each =
            settled.emplace_back(Settled{uid, bets, std::clamp(bets.net(), -held, Wallet::kMostChips - held)});
        m_lastNet[uid] = each.net;
        if (m_bots.isBot(uid))
            m_botWon[uid] = each.net > 0;
    }
    if (!announceEnd(settled))
        return;
    countIdleRounds();
    m_history.push_back({static_cast<Byte>(m_dice[0]), static_cast<Byte>(m_dice[1]), static_cast<Byte>(m_dice[2])});
    if (m_history.size() > kHistoryLength)
        m_history.pop_front();
    nextStep(kResultTime, [this] { closeRound(); });
}

bool HiloTable::announceEnd(const std::vector<Settled>& settled) {
    GameEnd end;
    std::vector<HandResult> results;
    for (const auto& [uid, bets, net] : settled) {
        end.user.push_back({placeOf(uid), static_cast<Int>(uid), bets.bets});
        results.push_back({uid, net, net > 0 ? kExpForAWin : kExpForARound});
    }
    if (!payOut(results, [this] { endRound(); }))
        return false;
    describeEnd(end, results);
    broadcast(end);
    return true;
}

void HiloTable::closeRound() {
    m_status = TableStatus::Idle;
    standUpTheIdle();
    standUpTheBroke();
    afterRound();
    reviewSeats();
    startIfIdle();
}

// Counted as the round ends, as the client counts the ends that it sees: one who sits down while a round settles
// has let none go by.
void HiloTable::countIdleRounds() {
    for (const Uid uid : seated()) {
        if (m_bots.isBot(uid) || m_bets.hasBets(uid))
            continue;
        if (waitsForTheBank(uid)) {
            m_idleRounds[uid] = 0;
            continue;
        }
        // One who was cut off keeps the seat, and has the whole count again on coming back.
        if (isPresent(uid))
            ++m_idleRounds[uid];
    }
}

void HiloTable::standUpTheIdle() {
    for (const Uid uid : seated()) {
        if (!m_bots.isBot(uid) && isPresent(uid) && m_idleRounds[uid] >= idleRoundsAllowed())
            standUp(uid, wire::StandUpReason::Idle);
    }
}

void HiloTable::standUpTheBroke() {
    for (const Uid uid : seated()) {
        if (!canAffordAHand(uid))
            standUp(uid, wire::StandUpReason::TooFewChips);
    }
}

void HiloTable::letBotsBet() {
    for (const Uid uid : seated()) {
        if (m_bots.isBot(uid))
            botBets(uid);
    }
}

// Mostly small or big, now and then a long shot, and more after a win.
void HiloTable::botBets(Uid bot) {
    const bool won = m_botWon[bot];
    const int count = m_server.random.between(1, won ? 4 : 2);
    for (int each = 0; each < count; ++each) {
        const Millis when{m_server.random.between(kFirstBotBetMs, kLastBotBetMs)};
        m_botBets.push_back(m_server.timers.after(when, [this, bot, won] {
            if (seatOf(bot) == 0)
                return;
            const Chips chips = chipsAtTable(bot) - m_bets.stakeOf(bot);
            const auto affordable = std::count_if(m_room.chips.begin(), m_room.chips.end(),
                                                  [chips](Chips value) { return value > 0 && value * 10 <= chips; });
            if (affordable == 0)
                return;
            // A winner reaches for any chip he can afford, the others for the smaller ones.
            const int highest = static_cast<int>(affordable) - 1;
            const int chip = m_server.random.between(0, won ? highest : highest / 2);
            const bool longShot = m_server.random.chance(0.25) && !m_rigging.plainBets;
            const std::size_t place = longShot ? static_cast<std::size_t>(m_server.random.between(0, kAreas.size() - 1))
                                      : m_server.random.chance(0.5) ? kSmall
                                                                    : kBig;
            const Area& area = kAreas[place];
            bet(bot, {area.id.type, area.id.param, m_room.chips[static_cast<std::size_t>(chip)]});
        }));
    }
}

TableRecord HiloTable::describeTable() const {
    TableRecord table{m_room.rules.level, m_status, {}, 0};
    if (m_status == TableStatus::Betting)
        table.left_time = m_server.timers.secondsUntil(m_betEnd);
    for (const Uid uid : players()) {
        // The chips before this round's bets, which the client takes off again as it replays them.
        const auto net = m_lastNet.find(uid);
        const Chips chips = chipsAtTable(uid) - (net == m_lastNet.end() ? 0 : net->second);
        table.user.push_back({placeOf(uid), static_cast<Int>(uid), chips, profileOf(uid), m_bets.betsOf(uid)});
    }
    return table;
}

ReloginSnapshot HiloTable::reloginSnapshot(Uid uid) const {
    ReloginSnapshot snapshot{describeTable(), pastThrows(), 0, {}};
    if (const auto net = m_lastNet.find(uid); net != m_lastNet.end())
        snapshot.lastTurnMoney = net->second;
    if (m_status == TableStatus::Settling)
        snapshot.lightArea = winningAreas(m_dice);
    return snapshot;
}

void HiloTable::showTable(Uid uid, bool isBack) {
    if (isBack)
        send(uid, reloginSnapshot(uid));
    else
        send(uid, loginSnapshot());
}

} // namespace sandbox::hilo
