/*
 * Runs tables that live for a limited time under a code. A request passes admits, then openRoom or
 * a lookup in m_rooms, and welcome brings the player to the table. adopt ties the table's signals
 * to the room, so that paid hands add to its costs. setTimeLeft steps the clock from the warning
 * to the end, after which closeWhenQuiet files the bill or gives the card back. Cards, bills and
 * rows change together in database transactions; the state in memory is put right by hand when one
 * fails, and people are moved or told only after the commit.
 */
#include "sandbox/table/private_rooms.h"

#include "base/log.h"

#include <algorithm>

namespace sandbox {

namespace {

using wire::EnterAction;
using wire::RenewalResult;

// A code names its game: floor(code / 10000) + 990.
constexpr int kCodesPerGame = 10000;
// Game 1002 has the codes 120000 to 129999, since (1002 - 990) * 10000 is 120000. Read back,
// 123456 / 10000 + 990 gives 1002 again.
constexpr int kCodeGameOffset = 990;

// The room is told its time when this much is left, and once more when the time is up.
constexpr Millis kWarningTime = 5min;
// After its end the room stays open this long, so that a renewal can still come before
// closeWhenQuiet first runs.
constexpr Millis kTimeToRenew = 8s;
// How soon closeWhenQuiet tries again, both while a hand or its payment is under way and after the
// database refused the closing.
constexpr Millis kQuietCheck = 500ms;
constexpr int kBillsListed = 20;

} // namespace

// The handlers registered here capture this, so the object has to stay at its address for as long
// as they can be called.
PrivateRooms::PrivateRooms(Server& server, Tables& tables)
    : m_server(server), m_tables(tables), m_terms(server.catalogue("private_rooms")) {
    // A bill has one row for each player on it, and seen stays 0 until listBills has shown him his
    // bills.
    server.db.defineTables("CREATE TABLE IF NOT EXISTS bills (uid INTEGER NOT NULL, bill TEXT NOT NULL,"
                           " seen INTEGER NOT NULL DEFAULT 0)");
    PacketRouter& packets = server.hall.packets;
    packets.on<wire::PrivateRoomCreateReq>(std::bind_front(&PrivateRooms::create, this));
    packets.on<wire::PrivateRoomEnterReq>(std::bind_front(&PrivateRooms::enter, this));
    packets.on<wire::PrivateRoomRenewalReq>([this](Uid uid, const auto&) { renew(uid); });

    tables.keepRooms({.keep = std::bind_front(&PrivateRooms::keep, this),
                      .restore = std::bind_front(&PrivateRooms::restore, this),
                      .forget = std::bind_front(&PrivateRooms::forget, this)});

    server.web.on("Room.getFriendRoomBill", std::bind_front(&PrivateRooms::listBills, this));
    // EXISTS yields 0 or 1: the flag says whether a bill is unseen, not how many are.
    server.web.on("Room.getFriendRoomBillFlag", [&db = server.db](const WebCall& call) -> WebReply {
        const auto unseen = db.queryValue("SELECT EXISTS (SELECT 1 FROM bills WHERE uid = ? AND NOT seen)", {call.uid});
        return Json{{"billFlag", unseen.asInt()}};
    });
    server.console.add("room-time SECONDS", [this](Arguments& arguments) {
        Room* room = roomOf(m_server.player());
        if (!room)
            throw CommandError("the player is in no private room");
        // Zero seconds or fewer start the grace to renew at once. With time left the table must be
        // told to deal on as well, since closeWhenQuiet may have stopped it already.
        setTimeLeft(*room, std::chrono::seconds(arguments.number()));
        if (secondsLeft(*room) > 0)
            room->table.dealOn();
        announceTimeLeft(*room);
        return std::to_string(room->code);
    });
}

Table* PrivateRooms::tableOf(int code) {
    const auto room = m_rooms.find(code);
    return room == m_rooms.end() ? nullptr : &room->second.table;
}

std::optional<int> PrivateRooms::codeOf(Uid uid) {
    const Room* room = roomOf(uid);
    return room ? std::optional(room->code) : std::nullopt;
}

// Where the hall has him now: he may still be a member of a room whose hand he walked out of.
PrivateRooms::Room* PrivateRooms::roomOf(Uid uid) {
    const Table* table = m_tables.tableOf(uid);
    if (!table)
        return nullptr;
    // A room refers to its table, so the address decides. A player at an ordinary table is found
    // in no room.
    const auto room = std::ranges::find_if(m_rooms, [&](const auto& each) { return &each.second.table == table; });
    return room == m_rooms.end() ? nullptr : &room->second;
}

// Goes by visitors, which leaving does not shorten: one who has been in a room finds it here until
// it closes. The codes come in ascending order, as the map holds them.
std::vector<int> PrivateRooms::codesOf(Uid uid) const {
    std::vector<int> codes;
    for (const auto& [code, room] : m_rooms) {
        if (room.visitors.contains(uid))
            codes.push_back(code);
    }
    return codes;
}

std::vector<int> PrivateRooms::openCodes() const {
    std::vector<int> codes;
    codes.reserve(m_rooms.size());
    for (const auto& entry : m_rooms)
        codes.push_back(entry.first);
    return codes;
}

// The bot becomes a visitor only once seatBot has found it a seat, so a refusal adds nobody to the
// room.
bool PrivateRooms::seatInvitedBot(int code, Uid bot) {
    const auto found = m_rooms.find(code);
    if (found == m_rooms.end() || !found->second.table.seatBot(bot))
        return false;
    found->second.visitors.insert(bot);
    return true;
}

void PrivateRooms::answerFor(int gameId, Answer answer) {
    m_answers[gameId] = std::move(answer);
}

// A game registered through answerFor words the answer itself; for the others the packet goes out
// as it is.
void PrivateRooms::answer(Uid uid, int gameId, const wire::PrivateRoomEnterRsp& answer) {
    if (const auto own = m_answers.find(gameId); own != m_answers.end())
        own->second(uid, answer);
    else
        m_server.hall.send(uid, answer);
}

void PrivateRooms::create(Uid uid, const wire::PrivateRoomCreateReq& request) {
    open(uid, request.gameId, request.userInfo, true);
}

void PrivateRooms::openWithoutCard(Uid uid, int gameId, const std::string& profile) {
    open(uid, gameId, profile, false);
}

// The ante comes from the first of the game's rooms in m_tables, the least chips from the terms.
// restore holds a kept room against the same two values.
std::optional<RoomRules> PrivateRooms::termsOf(int gameId) const {
    const std::vector<RoomRules> rooms = m_tables.roomsOf(gameId);
    if (rooms.empty())
        return std::nullopt;
    return RoomRules{gameId, wire::BUDDY_ROOM_LEVEL, rooms.front().ante, m_terms["stake"].asInt64()};
}

// Works in three steps: first the refusals that cost nothing, then card, room and row in one
// transaction, and last the player's move. When the second step fails he is still at his old
// table.
void PrivateRooms::open(Uid uid, int gameId, const std::string& profile, bool takesCard) {
    const std::optional<RoomRules> rules = termsOf(gameId);
    // std::cmp_greater_equal compares the unsigned size with the signed limit by value, so a limit
    // of 0 or less opens no room.
    if (!rules || std::cmp_greater_equal(m_rooms.size(), m_terms["mostRooms"].asInt())) {
        answer(uid, gameId, wire::PrivateRoomEnterRsp{EnterAction::NoRoomLeft});
        return;
    }
    // He leaves the table he is at only for a room that is kept.
    if (!admits(uid, *rules, nullptr, true))
        return;
    // A creation with a card is refused through the renewal packet, one without a card through the
    // entry answer, which the game may word itself.
    const auto refuseCreation = [&](RenewalResult result) {
        if (takesCard)
            m_server.hall.send(uid, wire::PrivateRoomRenewalRsp{result});
        else
            answer(uid, gameId, wire::PrivateRoomEnterRsp{EnterAction::Failed});
    };
    if (const std::optional<int> refusal = takesCard ? m_tables.takeRefusal("renew") : std::nullopt) {
        refuseCreation(RenewalResult(*refusal));
        return;
    }
    // The card goes with the room's row, or neither does; nobody sees the room before both are kept.
    Room* room = nullptr;
    try {
        base::sql::Transaction together(m_server.db);
        // Returning here leaves the transaction uncommitted, and no room has been made yet.
        if (takesCard && !m_server.bag.take(uid, Prop::RoomCard)) {
            refuseCreation(RenewalResult::NoCard);
            return;
        }
        // openRoom changes m_rooms and m_tables, which the database cannot roll back. The pointer
        // tells the catch block whether there is a room to discard.
        room = &openRoom(uid, *rules);
        // Set before the row is written, because keep stores it and closeIfNeverPlayed still asks
        // for it after a restart.
        room->cardTaken = takesCard;
        m_tables.keep(room->table);
        together.commit();
    } catch (const base::sql::Error& error) {
        base::log::warn("The sandbox refuses to open a private room, since {}: {}", m_server.databaseFile(),
                        error.what());
        if (room)
            discard(*room);
        refuseCreation(RenewalResult::Failed);
        return;
    }
    // Only now does he leave his old table: admits was called with leavesLater and merely checked
    // that he may.
    m_tables.release(uid);
    welcome(uid, *room, EnterAction::Created, profile);
}

void PrivateRooms::enter(Uid uid, const wire::PrivateRoomEnterReq& request) {
    const auto named = m_rooms.find(request.showTid);
    // Code 0 asks for the room that the player is in already. Any other code that is not open is
    // refused and does not fall back to that room.
    Room* room = named != m_rooms.end() ? &named->second : request.showTid == 0 ? roomOf(uid) : nullptr;
    if (!room)
        answer(uid, request.gameId, wire::PrivateRoomEnterRsp{EnterAction::Failed});
    else if (admits(uid, room->table.room(), &room->table))
        welcome(uid, *room, EnterAction::Entered, request.userInfo);
}

// The first refusal wins, and the order matters because the last check acts: release takes the
// player from his table, so it may run only when nothing else speaks against him. A member of the
// table is not asked for the least chips again, so one who has lost some can come back.
bool PrivateRooms::admits(Uid uid, const RoomRules& rules, const Table* table, bool leavesLater) {
    std::optional<EnterAction> refusal;
    if (const std::optional<int> code = m_tables.takeRefusal("enter"))
        refusal = EnterAction(*code);
    else if (!(table && table->has(uid)) && m_server.wallet.balance(uid) < rules.leastChips)
        refusal = EnterAction::TooFewChips;
    else if (leavesLater ? !m_tables.mayRelease(uid, table) : !m_tables.release(uid, table))
        refusal = EnterAction::Failed;
    if (refusal)
        answer(uid, rules.gameId, wire::PrivateRoomEnterRsp{*refusal});
    return !refusal;
}

PrivateRooms::Room& PrivateRooms::openRoom(Uid creator, const RoomRules& rules) {
    int code = 0;
    // Draws until a code is free, so the game must have one left among its 10000.
    do {
        code = (rules.gameId - kCodeGameOffset) * kCodesPerGame + m_server.random.between(0, kCodesPerGame - 1);
    } while (m_rooms.contains(code));

    // adopt comes first, since the timer that setTimeLeft starts refers to the room at its lasting
    // place in m_rooms.
    Room& room = adopt(m_tables.open(rules), code, creator);
    setTimeLeft(room, std::chrono::minutes(m_terms["minutes"].asInt()));
    return room;
}

// The handlers keep a reference to the room inside m_rooms. A std::map does not move its elements
// when others come or go, so the reference holds until this room is erased; a container that moves
// them would break it.
PrivateRooms::Room& PrivateRooms::adopt(Table& table, int code, Uid creator) {
    Room& room = m_rooms.emplace(code, Room{table, code, creator}).first->second;
    // Wins and losses add up: 300 won and then 500 lost leave -200 on the bill.
    room.table.handPaid.add([&room](const std::vector<HandResult>& results) {
        for (const HandResult& result : results)
            room.costs[result.uid] += result.won;
    });
    // payOut signals this when a hand that it had announced as paid could not be stored, and the
    // same amounts come off again.
    room.table.handUnpaid.add([&room](const std::vector<HandResult>& results) {
        for (const HandResult& result : results)
            room.costs[result.uid] -= result.won;
    });
    room.table.runningBillAsked.add([this, &room](Uid uid) {
        room.table.sendBill(uid, wire::RunningBill{secondsLeft(room), billOf(room)});
    });
    room.table.leavingBillAsked.add([this, &room](Uid uid) { leave(uid, room); });
    // The last one out of a room that was paid for and has not played a hand closes it, as the creator was told on
    // leaving.
    room.table.deserted.add([this, code] { m_server.timers.later(0ms, [this, code] { closeIfNeverPlayed(code); }); });
    return room;
}

// What the room adds to its table's row: its rules, its card, its time and its bill so far.
Json PrivateRooms::keep(const Table& table) const {
    const auto room = std::ranges::find_if(m_rooms, [&](const auto& each) { return &each.second.table == &table; });
    // Between the opening of a table and its room's.
    if (room == m_rooms.end())
        return {};
    const Room& kept = room->second;
    Json visitors = Json::array();
    for (const Uid uid : kept.visitors)
        visitors.push(uid);
    Json costs = Json::array();
    for (const auto& [uid, cost] : kept.costs)
        costs.push({{"uid", uid}, {"cost", cost}});
    // endsAt is on the wall clock and end on the server's ticks; restore takes whichever leaves
    // the room less time. Ante and stake are stored to be compared with the game's terms then.
    return {{"code", kept.code},
            {"creator", kept.creator},
            {"ante", table.room().ante},
            {"stake", table.room().leastChips},
            {"endsAt", kept.endsAt.count()},
            {"end", kept.end.count()},
            {"renewals", kept.renewals},
            {"cardTaken", kept.cardTaken},
            {"visitors", visitors},
            {"costs", costs}};
}

// The room comes back under its code, with what is left of its time now: it ran on while the server was stopped. Its
// card was paid when it was opened.
void PrivateRooms::restore(Table& table, const Json& kept, const Restart& restart) {
    // The checks that throw stand before adopt, so a row that does not fit leaves no room behind
    // in m_rooms.
    const int code = kept["code"].asInt();
    const Uid creator = kept["creator"].asInt();
    if (code / kCodesPerGame + kCodeGameOffset != table.room().gameId || m_rooms.contains(code) || !isAccount(creator))
        throw std::runtime_error("a private room's code or creator that does not fit");
    const std::optional<RoomRules> terms = termsOf(table.room().gameId);
    if (!terms || table.room().ante != terms->ante || table.room().leastChips != terms->leastChips)
        throw std::runtime_error("a private room's ante or stake that are not its game's");
    // A missing count reads as -1 and is refused, as is one above the limit for renewals.
    const int renewals = kept["renewals"].asInt(-1);
    if (renewals < 0 || renewals > m_terms["mostRenewals"].asInt())
        throw std::runtime_error("a private room's renewals that do not fit");
    if (!kept["endsAt"].isNumber())
        throw std::runtime_error("a private room with no end");
    // No room has more time than was paid for, however often it was renewed: one whose end lies further off, as after
    // the wall clock was set back, keeps its card and its people with what it had left when its row was written.
    Millis left = std::min(Millis(kept["endsAt"].asInt64()) - m_server.clock.sinceEpoch(),
                           Millis(std::chrono::minutes(m_terms["minutes"].asInt()) * (renewals + 1)));
    // end was counted in the ticks of the run that wrote the row, so restart.moved carries it over
    // to this run's before restart.now is taken off.
    if (kept["end"].isNumber())
        left = std::min(left, restart.moved(Millis(kept["end"].asInt64())) - restart.now);
    std::set<Uid> visitors;
    for (const Json& uid : kept["visitors"].items()) {
        if (!isAccount(uid.asInt()))
            throw std::runtime_error("a private room's visitor who has no account");
        visitors.insert(uid.asInt());
    }
    std::map<Uid, Chips> costs;
    // emplace reports false for a second line with the same player, so a bill that names him twice
    // is refused and not added up.
    for (const Json& each : kept["costs"].items()) {
        if (!isAccount(each["uid"].asInt()) || !costs.emplace(each["uid"].asInt(), each["cost"].asInt64()).second)
            throw std::runtime_error("a private room's bill with a line that does not fit");
    }
    Room& room = adopt(table, code, creator);
    room.renewals = renewals;
    room.cardTaken = kept["cardTaken"].asBool();
    room.visitors = std::move(visitors);
    room.costs = std::move(costs);
    // Comes last, since it starts the clock. The time left may be negative after a long stop: the
    // room then has just the grace to renew before it closes.
    setTimeLeft(room, left);
}

// Drops only the room's entry and leaves the table alone. For a table that is no private room's
// nothing happens.
void PrivateRooms::forget(const Table& table) {
    std::erase_if(m_rooms, [&](const auto& each) { return &each.second.table == &table; });
}

// Uid 0 stands for nobody, as in a free seat, and is refused without a lookup.
bool PrivateRooms::isAccount(Uid uid) const {
    return uid != 0 && m_server.accounts.find(uid).has_value();
}

void PrivateRooms::welcome(Uid uid, Room& room, EnterAction action, const std::string& profile) {
    const RoomRules& rules = room.table.room();
    // Entered before m_tables.enter, and kept when he leaves, so that the room stays in his list.
    // Coming in again changes nothing, as this is a set.
    room.visitors.insert(uid);
    answer(uid, rules.gameId,
           wire::PrivateRoomEnterRsp{.actionType = action,
                                     .showTid = room.code,
                                     .serverAndGame =
                                         Table::kServerId * wire::PrivateRoomEnterRsp::kServerFactor + rules.gameId,
                                     .tid = room.table.id(),
                                     .antes = static_cast<wire::Int>(rules.leastChips),
                                     .leftTime = secondsLeft(room)});
    m_tables.enter(room.table, uid, profile);
}

// Has to run inside the caller's transaction, because its last step takes the card. The other
// refusals come before that step, so none of them costs a card.
RenewalResult PrivateRooms::judgeRenewal(Uid uid, const Room* room) {
    if (const std::optional<int> refusal = m_tables.takeRefusal("renew"))
        return RenewalResult(*refusal);
    if (!room)
        return RenewalResult::Failed;
    // Lines come into costs when hands are paid, so an empty bill means that none has been.
    if (room->costs.empty())
        return RenewalResult::NoHandPlayed;
    if (room->renewals >= m_terms["mostRenewals"].asInt())
        return RenewalResult::LimitReached;
    return m_server.bag.take(uid, Prop::RoomCard) ? RenewalResult::Renewed : RenewalResult::NoCard;
}

void PrivateRooms::renew(Uid uid) {
    Room* room = roomOf(uid);
    RenewalResult result = RenewalResult::Failed;
    // The room's clock as it ran before: a renewal that is not kept puts it back, the grace to renew included.
    struct Before {
        Millis end;
        Millis endsAt;
        Lease clock;
    };
    // Stays empty until the room is about to change, which tells the catch block whether there is
    // anything to put back.
    std::optional<Before> before;
    // The card goes with the room's new time in its row, or neither does.
    try {
        base::sql::Transaction together(m_server.db);
        result = judgeRenewal(uid, room);
        if (room && result == RenewalResult::Renewed) {
            // The old lease is moved aside and not dropped, so that its timer can go back to the
            // room when the commit fails.
            before.emplace(Before{room->end, room->endsAt, std::move(room->clock)});
            ++room->renewals;
            // The new time is added to the rest of the old: 90 seconds left and a term of 30
            // minutes make 1890 seconds. It is set before keep, which writes the new end into the
            // row.
            setTimeLeft(*room,
                        std::chrono::seconds(secondsLeft(*room)) + std::chrono::minutes(m_terms["minutes"].asInt()));
            m_tables.keep(room->table);
        }
        together.commit();
    } catch (const base::sql::Error& error) {
        base::log::warn("The sandbox refuses to renew a private room, since {}: {}", m_server.databaseFile(),
                        error.what());
        if (before) {
            --room->renewals;
            room->end = before->end;
            room->endsAt = before->endsAt;
            room->clock = std::move(before->clock);
            room->table.keptRowUndone();
        }
        result = RenewalResult::Failed;
    }
    if (result == RenewalResult::Renewed) {
        // closeWhenQuiet may have stopped the dealing while it waited; otherwise dealOn changes
        // nothing. The broadcast leaves out the one who renewed, who gets his own answer below.
        room->table.dealOn();
        room->table.broadcast(wire::PrivateRoomLeftTimeRsp{uid, secondsLeft(*room)}, uid);
    }
    m_server.hall.send(uid, wire::PrivateRoomRenewalRsp{result, room ? secondsLeft(*room) : 0});
}

// A room that was never shown to anybody, whose row could not be kept.
void PrivateRooms::discard(Room& room) {
    // The table is taken from the room first, because erasing the entry ends the life of room
    // itself.
    Table& table = room.table;
    m_rooms.erase(room.code);
    m_tables.forget(table);
}

// The player stays at the table without a seat: the client may still change its mind and sit down again.
void PrivateRooms::leave(Uid uid, Room& room) {
    // A player in a hand keeps his seat, since the hand still counts on him, and the bill tells
    // his client so.
    const bool inHand = room.table.isPlaying(uid);
    if (!inHand)
        room.table.vacate(uid);
    room.table.sendBill(uid,
                        wire::LeavingBill{inHand, m_server.wallet.balance(uid), billOf(room), uid == room.creator});
}

// With 30 minutes left the timer runs for 25 and calls this again with 5. Those are not more than
// the warning time, so the next timer runs to 0, and 0 starts the grace of 8 seconds.
void PrivateRooms::setTimeLeft(Room& room, Millis left) {
    // The timers and secondsLeft go by the ticks; the wall-clock moment is there for the row.
    room.end = m_server.clock.ticks() + left;
    room.endsAt = m_server.clock.sinceEpoch() + left;
    if (left <= 0ms) {
        room.clock = m_server.timers.after(kTimeToRenew, [this, &room] { closeWhenQuiet(room); });
        return;
    }
    const Millis atNextNotice = left > kWarningTime ? kWarningTime : 0ms;
    // The time is set before it is announced, so that the notice carries the new remainder.
    room.clock = m_server.timers.after(left - atNextNotice, [this, &room, atNextNotice] {
        setTimeLeft(room, atNextNotice);
        announceTimeLeft(room);
    });
}

void PrivateRooms::announceTimeLeft(Room& room) {
    // Names no player, unlike the notice after a renewal.
    room.table.broadcast(wire::PrivateRoomLeftTimeRsp{std::nullopt, secondsLeft(room)});
}

// Comes back through room.clock until the table is quiet and the closing is stored. A renewal in
// the meantime gives the room another clock, and it goes on.
void PrivateRooms::closeWhenQuiet(Room& room) {
    // The time is up: a hand under way ends, and no other starts while the end waits to be kept.
    room.table.dealNoMore();
    if (room.table.isBusy() || room.table.paymentPending()) {
        room.clock = m_server.timers.after(kQuietCheck, [this, &room] { closeWhenQuiet(room); });
        return;
    }
    // The card's return or the bill goes with the room's row: a room that comes back has neither. Its people are
    // told that it ended only once that is kept; until then they stay where they are.
    const bool returnsCard = room.costs.empty();
    try {
        base::sql::Transaction together(m_server.db);
        if (returnsCard)
            m_server.bag.add(room.creator, Prop::RoomCard, 1);
        else
            fileBill(room);
        m_tables.dropRow(room.table);
        together.commit();
    } catch (const base::sql::Error& error) {
        base::log::warn("Private room {} could not end, since {}: {}", room.code, m_server.databaseFile(),
                        error.what());
        // The room, its bill and its people are still in place, so the next try can do the whole
        // closing again.
        room.clock = m_server.timers.after(kQuietCheck, [this, &room] { closeWhenQuiet(room); });
        return;
    }
    // people() hands out a copy, so leave may vacate seats during the loop. It needs the table for
    // the bills and so comes before forget.
    for (const Uid uid : room.table.people())
        leave(uid, room);
    // The table is not used after this. The room itself stays to the end, since its creator, costs
    // and code are still read.
    m_tables.forget(room.table);
    if (returnsCard)
        m_server.hall.push(room.creator, wire::BroadcastType::RoomCardReturned);
    else
        for (const auto& [uid, cost] : room.costs)
            m_server.hall.push(uid, wire::BroadcastType::NewBill);
    m_rooms.erase(m_rooms.find(room.code));
}

// Runs from a timer and not within deserted, because Table::remove and its callers are still at
// work on the table when that is signalled. Somebody may have come in or the room may have closed
// in between, so it goes by the code and checks everything anew.
void PrivateRooms::closeIfNeverPlayed(int code) {
    const auto found = m_rooms.find(code);
    if (found == m_rooms.end())
        return;
    Room& room = found->second;
    // A table opened without a card stays for its time, to be entered again by its number.
    if (!room.cardTaken || !room.costs.empty() || !room.table.people().empty())
        return;
    // Card and row change together, so a restart cannot bring back a room whose card was already
    // returned.
    try {
        base::sql::Transaction together(m_server.db);
        m_server.bag.add(room.creator, Prop::RoomCard, 1);
        m_tables.dropRow(room.table);
        together.commit();
    } catch (const base::sql::Error& error) {
        // The room stays, to end with its time as any other.
        base::log::warn("Private room {} could not give its card back, since {}: {}", room.code,
                        m_server.databaseFile(), error.what());
        return;
    }
    m_tables.forget(room.table);
    m_server.hall.push(room.creator, wire::BroadcastType::RoomCardReturned);
    m_rooms.erase(found);
}

// Belongs inside the caller's transaction. The same text, with the lines of the whole bill, is
// stored once for each player on it: three players make three rows.
void PrivateRooms::fileBill(const Room& room) {
    Json bill{{"roomInfo", {{"gameid", room.table.room().gameId}, {"time", m_server.clock.now()}}}};
    for (const wire::BillRow& row : billOf(room))
        bill.at("list").push({{"uid", row.id}, {"name", row.nick}, {"turnmoney", row.cost}});
    for (const auto& [uid, cost] : room.costs)
        m_server.db.run("INSERT INTO bills (uid, bill) VALUES (?, ?)", {uid, bill.dump()});
}

// The lines come in the order of the uids. Names are looked up at the call, so a filed bill keeps
// those of the moment it was written.
std::vector<wire::BillRow> PrivateRooms::billOf(const Room& room) const {
    std::vector<wire::BillRow> rows;
    rows.reserve(room.costs.size());
    for (const auto& [uid, cost] : room.costs)
        rows.push_back({uid, m_server.accounts.get(uid).name, cost});
    return rows;
}

WebReply PrivateRooms::listBills(const WebCall& call) {
    Json open = Json::array();
    // at finds each code, since codesOf has just read them from m_rooms. num counts the taken
    // seats, bots included.
    for (const int code : codesOf(call.uid))
        open.push({{"code", code}, {"num", m_rooms.at(code).table.seated().size()}});
    Json bills = Json::array();
    // The newest bills come first: of 25 the latest 20 are shown.
    for (const auto& row : m_server.db.query("SELECT bill FROM bills WHERE uid = ? ORDER BY rowid DESC LIMIT ?",
                                             {call.uid, kBillsListed}))
        bills.push(Json::parse(row[0].asText()));
    // Marks the player's bills beyond the list as well, so the flag stays 0 until another one is
    // filed.
    m_server.db.run("UPDATE bills SET seen = 1 WHERE uid = ?", {call.uid});
    return Json{{"stateList", open}, {"billList", bills}};
}

} // namespace sandbox
