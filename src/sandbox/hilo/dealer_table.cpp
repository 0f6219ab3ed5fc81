#include "sandbox/hilo/dealer_table.h"

#include <algorithm>

namespace sandbox::hilo {

namespace {

constexpr int kShortestBotTerm = 2;
constexpr int kLongestBotTerm = 4;
constexpr double kBotQueues = 0.3;

} // namespace

DealerTable::DealerTable(const Setup& setup, const HiloRoom& room, Rigging& rigging)
    : HiloTable(setup, room, rigging, DEALER_SEAT_COUNT) {
    m_packets.on<BeDealerReq>([this](Uid uid, const auto&) { askForTheBank(uid); });
    m_packets.on<BePlayerReq>([this](Uid uid, const auto&) { giveUpTheBank(uid); });
    m_packets.on<DealerSeeReq>([this](Uid uid, const auto&) { peek(uid); });
    m_packets.on<GetPlayersReq>([this](Uid uid, const GetPlayersReq& request) { listPlayers(uid, request); });
    m_packets.on<GetDealersReq>([this](Uid uid, const auto&) { listBankers(uid); });
}

Chips DealerTable::bankChips() const {
    return isHouse() ? kHouseChips : m_server.wallet.balance(m_banker);
}

Chips DealerTable::chipsInPlay(Uid uid) const {
    if (uid != m_banker || isHouse() || !isInRound())
        return HiloTable::chipsInPlay(uid);
    Chips most = 0;
    for (int first = 1; first <= 6; ++first) {
        for (int second = first; second <= 6; ++second) {
            for (int third = second; third <= 6; ++third) {
                Chips owed = 0;
                for (const Uid bettor : bets().bettors())
                    owed += std::max(bets().settle(bettor, {first, second, third}).net(), -chipsAtTable(bettor));
                most = std::max(most, owed);
            }
        }
    }
    return std::min(most, bankChips());
}

// Unseen players are numbered after the seats, in the order of their ids.
int DealerTable::placeOf(Uid uid) const {
    if (const int seat = seatOf(uid); seat != 0 || !has(uid))
        return seat;
    std::vector<Uid> unseen = players();
    std::erase_if(unseen, [this](Uid each) { return seatOf(each) != 0; });
    const auto index = std::find(unseen.begin(), unseen.end(), uid) - unseen.begin();
    return DEALER_SEAT_COUNT + 1 + static_cast<int>(index);
}

std::vector<Uid> DealerTable::players() const {
    std::vector<Uid> uids = members();
    std::erase(uids, m_banker);
    return uids;
}

Banker DealerTable::describeBanker() const {
    if (isHouse())
        return {0, kSystemDealer, kHouseChips, ""};
    return {placeOf(m_banker), static_cast<Int>(m_banker), bankChips(), profileOf(m_banker)};
}

void DealerTable::announceStart() {
    const Banker banker = describeBanker();
    broadcast(DealerGameStarted{m_isNewBanker ? 1 : 0, banker.uid, banker.seatId, banker.chip, banker.userInfo});
}

void DealerTable::tellBet(Uid uid, const BetRecord& bet) {
    m_newBets.emplace_back(uid, bet);
    if (m_newBets.size() == 1)
        m_batch = m_server.timers.after(kBetBatchTime, [this] { flushBets(); });
}

// Everybody hears the batch; the client passes over its own player's record.
void DealerTable::flushBets() {
    m_batch.reset();
    if (m_newBets.empty())
        return;
    OthersBet batch;
    for (const auto& [uid, bet] : std::exchange(m_newBets, {})) {
        const int place = placeOf(uid);
        auto seat = std::find_if(batch.user.begin(), batch.user.end(),
                                 [place](const SeatBets& each) { return each.seatId == place; });
        if (seat == batch.user.end())
            seat = batch.user.insert(batch.user.end(), SeatBets{place, {}});
        seat->bet.push_back(bet);
    }
    broadcast(batch);
}

bool DealerTable::announceEnd(const std::vector<Settled>& settled) {
    flushBets();
    // The bank pays what it holds and no more: when the winners would take beyond that, they share it.
    Chips won = 0;
    Chips lost = 0;
    for (const Settled& each : settled)
        (each.net > 0 ? won : lost) += std::abs(each.net);
    const Chips payable = isHouse() ? won : std::min(won, lost + bankChips());
    const auto netOf = [&](const Settled& each) {
        return each.net > 0 && won > payable ? each.net * payable / won : each.net;
    };

    std::vector<HandResult> results;
    Chips bankNet = 0;
    for (const Settled& each : settled) {
        const Chips net = netOf(each);
        results.push_back({each.uid, net, net > 0 ? kExpForAWin : kExpForARound});
        bankNet -= net;
    }
    const Chips take = bankNet > 0 ? bankNet * kPoolShare / 10'000 : 0;
    // Like anybody's win, the bank's goes no further than the most that a wallet holds.
    const Chips bankWon = isHouse() ? bankNet - take : std::min(bankNet - take, Wallet::kMostChips - bankChips());
    if (!isHouse())
        results.push_back({m_banker, bankWon, bankNet > 0 ? kExpForAWin : kExpForARound});
    if (!payOut(results, [this] { endRound(); }))
        return false;
    m_pool += take;
    m_passing = bankPasses();
    // A bot brings the bank's chips before the end tells everybody's, so that the table sees what it holds.
    if (!m_passing)
        letBotsQueue();

    DealerGameEnd end;
    for (std::size_t index = 0; index < settled.size(); ++index) {
        const Uid uid = settled[index].uid;
        end.round.user.push_back({{placeOf(uid), static_cast<Int>(uid), settled[index].bets.bets},
                                  m_server.wallet.balance(uid),
                                  results[index].won,
                                  0});
    }
    describeEnd(end.round, results);
    end.dealerChip = bankChips();
    end.dealerWin = bankWon;
    end.dealerFee = take;
    end.awardPool = m_pool;
    end.changeDealer = m_passing ? 0 : 1;
    broadcast(end);
    ++m_roundsHeld;
    return true;
}

bool DealerTable::bankPasses() const {
    const bool someoneWaits = std::any_of(m_queue.begin(), m_queue.end(),
                                          [this](Uid uid) { return judgeBankRequest(uid) == BeDealerCode::Queued; });
    if (isHouse())
        return someoneWaits;
    const bool goes = m_givingUp || !isPresent(m_banker) || bankChips() < m_room.dealerFee ||
                      (m_bots.isBot(m_banker) && m_roundsHeld >= m_botTerm);
    return goes;
}

void DealerTable::afterRound() {
    m_isNewBanker = false;
    if (m_passing || (!isHouse() && !has(m_banker)))
        passTheBank();
}

void DealerTable::passTheBank() {
    const Uid old = m_banker;
    const Chips oldChips = bankChips();
    m_banker = kSystemDealer;
    // The richest in the queue who can still pay the fee takes the bank, as the queue's order and its notice promise;
    // of equals the first to ask. Those who cannot any longer leave the queue.
    std::erase_if(m_queue, [this](Uid uid) { return !has(uid) || m_server.wallet.balance(uid) < m_room.dealerFee; });
    const auto next = std::ranges::find(m_queue, m_pushed) != m_queue.end()
                          ? std::ranges::find(m_queue, m_pushed)
                          : std::ranges::max_element(m_queue, std::less<>{},
                                                     [this](Uid uid) { return m_server.wallet.balance(uid); });
    m_pushed = 0;
    if (next != m_queue.end()) {
        m_banker = *next;
        m_queue.erase(next);
    }
    m_isNewBanker = true;
    m_givingUp = false;
    m_roundsHeld = 0;
    m_botTerm = m_server.random.between(kShortestBotTerm, kLongestBotTerm);
    m_passing = false;
    if (!isHouse())
        vacate(m_banker); // the bank has a place of its own
    broadcast(BroadcastDealer{describeBanker(), static_cast<Int>(old), oldChips});
    // A bot that gave up the bank has no seat to go back to.
    if (m_bots.isBot(old) && has(old) && seatOf(old) == 0)
        leave(old);
}

void DealerTable::letBotsQueue() {
    if (!m_queue.empty() || !isHouse() || !m_server.random.chance(kBotQueues))
        return;
    if (const std::optional<Uid> bot = botForTheBank())
        askForTheBank(*bot);
}

bool DealerTable::letABotTakeTheBank() {
    std::optional<Uid> bot = botForTheBank();
    // Every bot is at a table: one of this table's takes the bank with the chips that it asks for.
    for (const Uid uid : members()) {
        if (!bot && m_bots.isBot(uid) && uid != m_banker && m_bots.stake(uid, m_room.dealerFee))
            bot = uid;
    }
    if (!bot)
        return false;
    std::erase(m_queue, *bot);
    m_queue.insert(m_queue.begin(), *bot);
    m_pushed = *bot;
    if (!isHouse())
        m_givingUp = true;
    return true;
}

// A bot that goes for the bank comes to the table for it, with the chips that it asks for, and waits unseen: a player
// whom the table has watched never gains chips from nowhere.
std::optional<Uid> DealerTable::botForTheBank() {
    const std::optional<Uid> bot = m_bots.pickIdle();
    if (!bot || !m_bots.stake(*bot, m_room.dealerFee))
        return std::nullopt;
    admitBot(*bot);
    return bot;
}

BeDealerCode DealerTable::judgeBankRequest(Uid uid) const {
    const Chips chips = m_server.wallet.balance(uid);
    if (chips < m_room.dealerFee)
        return BeDealerCode::TooPoor;
    // A challenger outbids a player who holds the bank; the house gives way to anybody.
    if (!isHouse() && chips * 2 < bankChips() * 3)
        return BeDealerCode::BelowBanker;
    return BeDealerCode::Queued;
}

void DealerTable::askForTheBank(Uid uid) {
    BeDealerCode code = judgeBankRequest(uid);
    // A refusal that a script asks for is the player's: the bots queue as usual.
    if (!m_bots.isBot(uid) && m_rigging.bankRefusal)
        code = *std::exchange(m_rigging.bankRefusal, std::nullopt);
    else if (uid == m_banker || std::find(m_queue.begin(), m_queue.end(), uid) != m_queue.end())
        code = BeDealerCode::AlreadyQueued;
    else if (code == BeDealerCode::Queued && m_queue.size() >= kQueueLength)
        code = BeDealerCode::QueueFull;
    if (code == BeDealerCode::Queued)
        m_queue.push_back(uid);
    send(uid, BeDealerRsp{code});
}

void DealerTable::giveUpTheBank(Uid uid) {
    const bool queued = std::find(m_queue.begin(), m_queue.end(), uid) != m_queue.end();
    if (uid == m_banker)
        m_givingUp = true;
    std::erase(m_queue, uid);
    send(uid, BePlayerRsp{uid == m_banker || queued ? 0 : 1});
}

// The banker alone sees the dice before the bowl opens, from the shake on.
void DealerTable::peek(Uid uid) {
    if (uid == m_banker && (status() == TableStatus::Shaking || status() == TableStatus::Betting))
        send(uid,
             DealerSeeRsp{{static_cast<Byte>(dice()[0]), static_cast<Byte>(dice()[1]), static_cast<Byte>(dice()[2])}});
}

void DealerTable::listPlayers(Uid uid, const GetPlayersReq& request) {
    const std::vector<Uid> all = players();
    GetPlayersRsp page{static_cast<Int>(all.size()), {}};
    const auto first = static_cast<std::size_t>(std::max<int>(request.start, 0));
    for (std::size_t index = first; index < all.size() && std::cmp_less(index - first, request.count); ++index)
        page.users.push_back({static_cast<Int>(all[index]), chipsAtTable(all[index]), profileOf(all[index])});
    send(uid, page);
}

void DealerTable::listBankers(Uid uid) {
    GetDealersRsp list;
    const Banker banker = describeBanker();
    list.users.push_back({banker.uid, banker.chip, banker.userInfo});
    for (const Uid queued : m_queue)
        list.users.push_back({static_cast<Int>(queued), m_server.money(queued), profileOf(queued)});
    send(uid, list);
}

// The bets still waiting for their batch go out first: the snapshot names them, and a later batch would name them
// again.
void DealerTable::showTable(Uid uid, bool isBack) {
    flushBets();
    if (isBack)
        send(uid, DealerReloginSnapshot{reloginSnapshot(uid), describeBank()});
    else
        send(uid, DealerLoginSnapshot{loginSnapshot(), describeBank()});
    startIfIdle();
}

} // namespace sandbox::hilo
