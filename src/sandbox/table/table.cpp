/*
 * Looks after a table's members, seats, stakes and bots, and reaches the hand itself through hooks
 * such as onSeated and restoreHand. admit makes a member and remove ends him; in between he may
 * watch, sit or be absent, since m_members and m_seats are kept apart. payOut and takeStakes move
 * chips and stakes in one transaction and undo the change in memory when it is not stored.
 * reviewSeats runs after people come, go or sit down, to clear out those who have left and call
 * bots one by one.
 */
#include "sandbox/table/table.h"

#include "base/log.h"
#include "base/user_level.h"

#include <algorithm>

namespace sandbox {

namespace {

using wire::SitDownCode;

// A player whose connection is lost stays a member for this long; then loseConnection's timer
// makes him leave.
constexpr Millis kLongestAbsence = 60s;
// The pause before each bot that reviewSeats calls, so that they arrive one after another.
constexpr Millis kBotArrival = 600ms;
// Long enough to see the table go on without him and tap the seat again.
constexpr Millis kSeatKeptForTheIdle = 30s;
// A disk that was full has room again soon, most often: the hand waits for it no longer than a result shows.
constexpr Millis kPayOutAgain = 5s;

} // namespace

Table::Table(const Setup& setup, int seatCount)
    : m_server(setup.server), m_bots(setup.bots), m_id(setup.id), m_room(setup.room), m_seats(seatCount) {
    m_packets.on<wire::SitDownReq>([this](Uid uid, const auto& request) { sitDown(uid, request.seatId); });
    m_packets.on<wire::SendChatReq>([this](Uid uid, const auto& request) { chat(uid, request.chatInfo); });
    m_packets.on<wire::SendFaceReq>([this](Uid uid, const auto& request) { showFace(uid, request.faceType); });
}

// Hands out a copy, so that a caller such as reviewSeats can remove members while it goes through
// them.
std::vector<Uid> Table::members() const {
    std::vector<Uid> uids;
    uids.reserve(m_members.size());
    for (const auto& [uid, member] : m_members)
        uids.push_back(uid);
    return uids;
}

std::vector<Uid> Table::people() const {
    std::vector<Uid> uids = members();
    std::erase_if(uids, [this](Uid uid) { return m_bots.isBot(uid); });
    return uids;
}

// In the order of the seats, with the free ones, which hold 0, left out.
std::vector<Uid> Table::seated() const {
    std::vector<Uid> uids = m_seats;
    std::erase(uids, 0);
    return uids;
}

std::vector<Uid> Table::seatedBots() const {
    std::vector<Uid> uids = seated();
    std::erase_if(uids, [this](Uid uid) { return !m_bots.isBot(uid); });
    return uids;
}

bool Table::isPresent(Uid uid) const {
    const auto member = m_members.find(uid);
    return member != m_members.end() && member->second.present;
}

// Seats count from 1, and 0 means that he has none: in seats {7, 0, 9} player 9 has seat 3.
int Table::seatOf(Uid uid) const {
    const auto seat = std::find(m_seats.begin(), m_seats.end(), uid);
    return seat == m_seats.end() ? 0 : static_cast<int>(seat - m_seats.begin()) + 1;
}

// From the back: a client asks for the first seat that it sees free, and a bot must not get there before it.
int Table::freeSeat() const {
    // The distance to rend is the seat's number: in {7, 0, 0, 9} the last 0 stands at index 2,
    // which gives seat 3. With no 0 both iterators are rend and the result is 0.
    return static_cast<int>(m_seats.rend() - std::find(m_seats.rbegin(), m_seats.rend(), 0));
}

// Serves newcomers and returning members alike. One who returns keeps his stake and his seat, and
// his absence and his leaving are called off. Without placed he is a member here while the hall is
// not told.
Table::Member& Table::admit(Uid uid, std::string profile, bool placed) {
    Member& member = m_members[uid];
    if (placed && !member.place.held()) {
        const wire::RoomInfo where{wire::Short(m_room.gameId), kServerId, m_id, wire::Short(m_room.level)};
        member.place = m_server.hall.seat(uid, where, m_packets);
        member.letGo = false;
    }
    member.profile = std::move(profile);
    member.present = true;
    member.leaving = false;
    member.absence.reset();
    return member;
}

void Table::enter(Uid uid, std::string profile) {
    admit(uid, std::move(profile));
    // Tells whether he still has a seat, as one does who comes back after losing his connection.
    showTable(uid, seatOf(uid) != 0);
    reviewSeats();
}

void Table::leave(Uid uid) {
    // A hand that waits to be paid still holds those it pays.
    if (!isPlaying(uid) && !awaitsPayment(uid)) {
        remove(uid);
        reviewSeats();
        return;
    }
    // He stays a member while the hand needs him; the mark lets reviewSeats remove him once he
    // neither plays nor awaits payment.
    Member& member = m_members.at(uid);
    member.present = false;
    member.leaving = true;
    onAbandoned(uid);
}

void Table::quit(Uid uid) {
    // Asked before leave, which may remove him and so change the answer.
    const bool inHand = isPlaying(uid);
    leave(uid);
    if (!inHand)
        return;
    onQuit(uid);
    // A client that has left hears no exit answer; the lobby is told what the hand has taken.
    m_server.tellBalance(uid);
}

// Gives up his place in the hall while he stays a member for the hand, so that he can go to
// another table. The mark goes into the row, and restore then does not claim a place for him.
void Table::letGo(Uid uid) {
    Member& member = m_members.at(uid);
    member.place = {};
    member.letGo = true;
}

// He keeps his seat meanwhile. If he is admitted again in time, the timer is dropped.
void Table::loseConnection(Uid uid) {
    Member& member = m_members.at(uid);
    member.present = false;
    member.absence = m_server.timers.after(kLongestAbsence, [this, uid] { leave(uid); });
}

void Table::remove(Uid uid) {
    // The seat is given up first, since onVacated is called while he is still a member.
    vacate(uid);
    m_members.erase(uid);
    // Signalled when the last person goes, even if bots remain; a bot's going does not signal it.
    if (!m_bots.isBot(uid) && people().empty())
        deserted();
}

void Table::sitDown(Uid uid, int seat) {
    // A client that wants any seat asks for each free one.
    if (seatOf(uid) != 0)
        return;
    const SitDownCode code = hasAPlaceOfItsOwn(uid) ? SitDownCode::ERROR_SEAT_HAS_PLAYER : judgeSitDown(uid, seat);
    if (code != SitDownCode::Seated) {
        tellSitDownRefused(uid, code);
        return;
    }
    takeSeat(uid, seat);
    reviewSeats();
}

// A refusal set beforehand is used up by the first request. The chips are checked before the seat,
// so a player without enough hears of that even at a full table.
SitDownCode Table::judgeSitDown(Uid uid, int seat) {
    if (m_refusal)
        return *std::exchange(m_refusal, std::nullopt);
    if (m_server.wallet.balance(uid) < m_room.leastChips)
        return SitDownCode::ERROR_NOT_ENOUGH_MONEY;
    // A limit of 0 means no upper limit, and private rooms have none either.
    if (m_room.mostChips > 0 && !m_room.isPrivate() && m_server.wallet.balance(uid) > m_room.mostChips)
        return SitDownCode::ERROR_TOO_MUCH_MONEY;
    if (freeSeat() == 0)
        return SitDownCode::ERROR_TABLE_MAX_COUNT;
    // The range is tested first, because seat - 1 is an index into m_seats.
    if (seat < 1 || seat > seatCount() || m_seats[seat - 1] != 0)
        return SitDownCode::ERROR_SEAT_HAS_PLAYER;
    return SitDownCode::Seated;
}

// The seat must be free and in range, and the player a member already. Each sitting down sets the
// stake anew to the least chips; tellSeated reads it, so it is set before.
void Table::takeSeat(Uid uid, int seat) {
    m_seats[seat - 1] = uid;
    m_members.at(uid).stake = m_room.leastChips;
    m_members.at(uid).standsAside = false;
    m_members.at(uid).seatKept = {};
    tellSeated(uid, seat);
    onSeated(uid);
}

void Table::tellSitDownRefused(Uid uid, SitDownCode code) {
    send(uid, wire::SitDownRsp{code, m_server.money(uid)});
}

void Table::tellSeated(Uid uid, int seat) {
    send(uid, wire::SitDownRsp{SitDownCode::Seated, chipsAtTable(uid), seat, 0});
    broadcast(wire::BroadcastSitDown{uid, seat, chipsAtTable(uid), profileOf(uid), 0}, uid);
}

void Table::tellVacated(Uid uid, int seat) {
    broadcast(wire::BroadcastStandUp{uid, seat});
}

// Does nothing for one without a seat. He remains a member and can watch or sit down again; the
// seat is free before the table and onVacated hear of it.
void Table::vacate(Uid uid) {
    const int seat = seatOf(uid);
    if (seat == 0)
        return;
    m_seats[seat - 1] = 0;
    tellVacated(uid, seat);
    onVacated(uid);
}

void Table::standUp(Uid uid, wire::StandUpReason reason) {
    // Sent before the seat is given up, as seatOf would be 0 afterwards.
    send(uid, wire::StandUpRsp{0, seatOf(uid), reason, m_server.money(uid)});
    if (m_bots.isBot(uid)) {
        remove(uid);
    } else {
        Member& member = m_members.at(uid);
        member.standsAside = false;
        // Until the timer ends, wantedBots still counts him among the waiting, so that no bot is
        // called to his seat. Sitting down again drops the timer.
        if (m_idleOnlyWatch && reason == wire::StandUpReason::Idle) {
            member.seatKept = m_server.timers.after(kSeatKeptForTheIdle, [this, uid] {
                m_members.at(uid).standsAside = true;
                reviewSeats();
            });
        }
        vacate(uid);
    }
    reviewSeats();
}

void Table::chat(Uid uid, std::string text) {
    broadcast(wire::SendChatRsp{uid, std::move(text)});
}

void Table::showFace(Uid uid, int face) {
    broadcast(wire::SendFaceRsp{uid, face, 0});
}

// Counts only in a private room, where the stake limits what he plays with; elsewhere chipsAtTable
// goes by the balance and needs no help.
void Table::receiveGift(Uid uid, Chips amount) {
    const auto member = m_members.find(uid);
    if (m_room.isPrivate() && member != m_members.end() && amount > 0)
        member->second.stake += amount;
}

// In a private room a balance of 5000 with a stake of 800 shows 800, and a balance of 500 shows
// 500.
Chips Table::chipsAtTable(Uid uid) const {
    const Chips balance = m_server.wallet.balance(uid);
    return m_room.isPrivate() ? std::min(balance, m_members.at(uid).stake) : balance;
}

// For one who cannot pay for a hand getReady runs after the result has shown, for a bot after a
// moment like a person's. A person in a private room may take as long as he likes, so he gets an
// empty lease; elsewhere he is stood up when the time is over.
Lease Table::readyClock(Uid uid, Millis time, std::function<void()> getReady) {
    // Long enough for the result to show before the bankrupt player is stood up.
    constexpr Millis kResultBeforeBankruptcy = 3s;
    Timers& timers = m_server.timers;
    if (!canAffordAHand(uid))
        return timers.after(kResultBeforeBankruptcy, std::move(getReady));
    if (m_bots.isBot(uid))
        return timers.after(m_bots.humanMoment(), std::move(getReady));
    if (m_room.isPrivate())
        return {};
    return timers.after(time, [this, uid] {
        if (isPresent(uid))
            standUp(uid, wire::StandUpReason::Idle);
    });
}

// The exchange makes this harmless at a table that was not stopped: a hand is started only when
// dealing had ended.
void Table::dealOn() {
    if (std::exchange(m_dealsNoMore, false))
        startNextHand();
}

// A private room asks for the ante alone, so a shrinking stake can be played down; other tables
// ask for the least chips before each hand.
bool Table::canAffordAHand(Uid uid) const {
    return chipsAtTable(uid) >= (m_room.isPrivate() ? m_room.ante : m_room.leastChips);
}

// Stores a hand's result whole or not at all. False means that it is not stored and that again
// will be called later; the players stay held until then.
bool Table::payOut(const std::vector<HandResult>& results, std::function<void()> again) {
    std::vector<Wallet::Change> changes;
    changes.reserve(results.size());
    // What was paid comes back together with the win or loss: won -100 and paid 100 move nothing,
    // won 150 and paid 100 bring 250.
    for (const HandResult& result : results)
        changes.push_back({result.uid, result.won + result.paid});
    const auto moveStakes = [&](int sign) {
        for (const HandResult& result : results)
            m_members.at(result.uid).stake += sign * (result.won + result.paid);
    };
    // These record how far the change in memory got, so that the catch blocks undo just what was
    // done.
    bool moved = false;
    bool told = false;
    try {
        base::sql::Transaction together(m_server.db);
        if (!m_server.wallet.settle(changes, "hand at table " + std::to_string(m_id)))
            throw std::logic_error("a hand was settled for more than a player holds");
        // Comes after the settling, because keepRecord reads the new balance for maxMoney.
        for (const HandResult& result : results)
            keepRecord(result);
        moveStakes(1);
        moved = true;
        handPaid(results);
        told = true;
        // A private room's stakes and bill move with the chips, so its row is written with them; the row still
        // holds the hand, which the count of hands paid then ends.
        if (m_room.isPrivate())
            keepNow();
        // The count in the row is raised in the same commit, but m_handsPaid only after it, so
        // that a failed attempt is tried again with the same number.
        const int paid = m_handsPaid + 1;
        m_server.db.run("UPDATE kept_tables SET paid = ? WHERE id = ?", {paid, m_id});
        together.commit();
        m_handsPaid = paid;
        m_payOutAgain.reset();
        m_unpaid.clear();
    } catch (const base::sql::Error& error) {
        if (moved)
            moveStakes(-1);
        if (told)
            handUnpaid(results);
        keptRowUndone();
        logNotKept(error, "pay a hand");
        m_unpaid.clear();
        // These are the players whom leave and reviewSeats must not remove before the hand is
        // paid.
        for (const HandResult& result : results)
            m_unpaid.insert(result.uid);
        m_payOutAgain = m_server.timers.after(kPayOutAgain, std::move(again));
        return false;
    } catch (...) {
        if (moved)
            moveStakes(-1);
        throw;
    }

    // Called only after the commit, when the result can no longer be taken back.
    handKept(results);
    for (const HandResult& result : results) {
        // The result tells nobody who has left, and in a private room it moves only the stake.
        if (m_room.isPrivate() || m_members.at(result.uid).leaving)
            m_server.tellBalance(result.uid);
    }
    return true;
}

// Takes the stakes before a hand and writes the row with them. False means that they were not
// stored and nobody has lost chips.
bool Table::takeStakes(const std::vector<std::pair<Uid, Chips>>& stakes) {
    std::vector<Wallet::Change> changes;
    changes.reserve(stakes.size());
    for (const auto& [uid, stake] : stakes)
        changes.push_back({uid, -stake});
    try {
        base::sql::Transaction together(m_server.db);
        if (!m_server.wallet.settle(changes, "stake at table " + std::to_string(m_id)))
            throw std::logic_error("a stake was taken that a player does not hold");
        for (const auto& [uid, stake] : stakes)
            m_members.at(uid).stake -= stake;
        // The stakes are lowered before keepNow, as the row must show them so. Whatever fails
        // then, they are raised again before the error goes on to the outer handler.
        try {
            keepNow();
            together.commit();
        } catch (...) {
            for (const auto& [uid, stake] : stakes)
                m_members.at(uid).stake += stake;
            throw;
        }
    } catch (const base::sql::Error& error) {
        keptRowUndone();
        logNotKept(error, "take the stakes of a hand");
        return false;
    }
    // A private room's table shows only the stake, as the result does.
    if (m_room.isPrivate()) {
        for (const auto& [uid, stake] : stakes)
            m_server.tellBalance(uid);
    }
    return true;
}

void Table::logNotKept(const base::sql::Error& error, std::string_view what) {
    base::log::warn("Table {} could not {}, since {}: {}", m_id, what, m_server.databaseFile(), error.what());
}

Json Table::keep() const {
    Json members = Json::array();
    for (const auto& [uid, member] : m_members) {
        members.push({{"uid", uid},
                      {"profile", member.profile},
                      {"seat", seatOf(uid)},
                      {"stake", member.stake},
                      {"leaving", member.leaving},
                      {"letGo", member.letGo}});
    }
    // Without a fixed number of bots m_fixedBotCount is empty, and restore reads it back with
    // toInt as an optional.
    return {{"members", members}, {"bots", m_fixedBotCount}, {"paid", m_handsPaid}, {"hand", keepHand()}};
}

void Table::restore(const Json& kept, const Restart& restart) {
    m_handsPaid = kept["paid"].asInt();
    m_fixedBotCount = kept["bots"].toInt();
    for (const Json& each : kept["members"].items()) {
        const Uid uid = each["uid"].asInt();
        const int seat = each["seat"].asInt();
        // One who was let go from a hand may sit at another table meanwhile, which holds his place in the hall.
        const bool letGo = each["letGo"].asBool() && each["leaving"].asBool();
        // has finds a member listed twice, and a seat given to two is refused too. One who was let
        // go may be elsewhere in the hall; for anybody else that is an error.
        if (uid == 0 || has(uid) || !m_server.accounts.find(uid) || (!letGo && m_server.hall.roomOf(uid)) || seat < 0 ||
            seat > seatCount() || (seat > 0 && m_seats[seat - 1] != 0))
            throw std::runtime_error("a member or a seat that does not fit the table");
        Member& member = admit(uid, each["profile"].asText(), !letGo);
        member.stake = each["stake"].asInt64();
        member.leaving = each["leaving"].asBool();
        member.letGo = letGo;
        if (seat > 0)
            m_seats[seat - 1] = uid;
    }
    // Nobody is connected after a restart. Those who were not leaving get the same time to come
    // back as after a lost connection; bots need none.
    for (auto& [uid, member] : m_members) {
        if (m_bots.isBot(uid))
            continue;
        // One who was leaving is played for until the hand ends, as before.
        if (member.leaving)
            member.present = false;
        else
            loseConnection(uid);
    }
    // The hand comes after the members it is about and before reviewSeats, which would otherwise
    // take those who are leaving for idle and remove them.
    restoreHand(kept["hand"], restart);
    reviewSeats();
}

void Table::keepRecord(const HandResult& result) {
    Account account = m_server.accounts.get(result.uid);
    ++(result.won > 0 ? account.wins : result.won < 0 ? account.losses : account.draws);
    account.exp += result.exp;
    // The level stays as it was when the experience yields none.
    account.level = base::levelOfExp(account.exp).value_or(account.level);
    account.maxWin = std::max(account.maxWin, result.won);
    account.maxMoney = std::max(account.maxMoney, m_server.wallet.balance(result.uid));
    m_server.accounts.save(account);
}

// Without a given bot an idle one is picked. The checks come before the stake, so no bot is given
// chips for a table it cannot join; an upper limit of 0 leaves a private room's bot without one.
bool Table::seatBot(std::optional<Uid> bot) {
    if (!bot)
        bot = m_bots.pickIdle();
    if (!bot || m_server.hall.roomOf(*bot) || freeSeat() == 0)
        return false;
    if (!m_bots.stake(*bot, m_room.leastChips, m_room.isPrivate() ? 0 : m_room.mostChips))
        return false;
    // takeSeat needs a member, so the bot is admitted first.
    admit(*bot, m_bots.profileOf(*bot));
    takeSeat(*bot, freeSeat());
    return true;
}

void Table::admitBot(Uid bot) {
    admit(bot, m_bots.profileOf(bot));
}

void Table::seatBotsAhead() {
    // Leaves one seat free for a person: a table of 4 stops at 3 seated. seatBot comes last in the
    // condition and ends the loop when it fails.
    while (std::cmp_less(seated().size() + 1, seatCount()) && awaitsBot() && seatBot()) {
    }
}

// Only adds bots here; when there are more than count, reviewSeats removes those not held by a
// hand.
void Table::fixBotCount(int count) {
    m_fixedBotCount = count;
    while (awaitsBot() && seatBot()) {
    }
}

// At 4 seats with 2 people waiting it is 2, and never below 0. A private room wants just the bots
// it has, so none is called or sent away.
int Table::wantedBots() const {
    if (m_fixedBotCount)
        return *m_fixedBotCount;
    const auto waiting = std::ranges::count_if(people(), [this](Uid uid) { return !m_members.at(uid).standsAside; });
    return m_room.isPrivate() ? static_cast<int>(seatedBots().size())
                              : std::max(seatCount() - static_cast<int>(waiting), 0);
}

// Asks also for a bot that is in no room, so that no call is made in vain.
bool Table::awaitsBot() const {
    return freeSeat() != 0 && std::cmp_less(seatedBots().size(), wantedBots()) &&
           std::any_of(m_bots.all().begin(), m_bots.all().end(),
                       [this](Uid uid) { return !m_server.hall.roomOf(uid); });
}

void Table::reviewSeats() {
    // A hand that waits to be paid still holds everybody it pays, people who left and bots alike.
    for (const Uid uid : members()) {
        if (m_members.at(uid).leaving && !isPlaying(uid) && !awaitsPayment(uid))
            remove(uid);
    }
    // The loop goes over a copy, but the number of bots is read anew each time, so it stops
    // removing as soon as the surplus is gone.
    for (const Uid bot : seatedBots()) {
        if (!isPlaying(bot) && !awaitsPayment(bot) && std::cmp_greater(seatedBots().size(), wantedBots()))
            remove(bot);
    }
    // A new review replaces the timer that was waiting. After each bot the next review sets
    // another, until no bot is awaited or none can be seated.
    m_nextBot = m_server.timers.after(kBotArrival, [this] {
        if (awaitsBot() && seatBot())
            reviewSeats();
    });
}

} // namespace sandbox
