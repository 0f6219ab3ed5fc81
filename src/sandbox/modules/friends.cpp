/*
 * Keeps friendships, friend requests and chip gifts in the database and answers the web calls that
 * read or change them. A request waits in friend_asks until the other side answers, and befriend()
 * then turns it into a friendship. A gift waits in chip_gifts until collect() marks it and pays
 * the receiver. Bots go through the same tables, but their answers are written after a short
 * delay, so those writes check the state again when they run. Only the pauses between room
 * invitations live in memory alone.
 */
#include "sandbox/modules/friends.h"

#include <algorithm>
#include <string>

namespace sandbox {

namespace {

// Who a new account knows, by their place in the bots' catalogue: the third one sits at a table to be followed.
constexpr std::size_t kFirstFriends[] = {0, 2, 5};
// Like kFirstGivers, this must not exceed the last place in kFirstFriends, the only one welcome()
// checks against the number of bots. The givers are also among the first friends, so the gifts
// come from friends.
constexpr std::size_t kFirstApplicant = 3;
constexpr std::size_t kFirstGivers[] = {0, 2};
/// The level by which the client knows a private room.
constexpr int kPrivateRoomLevel = 100;

} // namespace

Friends::Friends(Server& server, Bots& bots, Tables& tables, PrivateRooms& rooms)
    : m_server(server), m_bots(bots), m_tables(tables), m_rooms(rooms) {
    // A friendship takes two rows, one each way. In friend_asks uid is the one who asks and fid
    // the one who is asked. The primary keys make INSERT OR IGNORE skip a pair that is already
    // there, and collected stays NULL until the gift is taken, then holds that day.
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS friendships (uid INTEGER, fid INTEGER, PRIMARY KEY (uid, fid));
        CREATE TABLE IF NOT EXISTS friend_asks (uid INTEGER, fid INTEGER, PRIMARY KEY (uid, fid));
        CREATE TABLE IF NOT EXISTS chip_gifts (
            id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER, sent INTEGER, day TEXT,
            collected TEXT);)");
    // The handlers hold a bare pointer to this object, so it has to live as long as the server may
    // call them.
    server.web.on("Friends.getFriendsList", std::bind_front(&Friends::friendList, this));
    server.web.on("Friends.applyAddFriendsList", std::bind_front(&Friends::applications, this));
    server.web.on("Friends.isAgreeAdd", std::bind_front(&Friends::answerApplication, this));
    server.web.on("Friends.giveChouma", std::bind_front(&Friends::giveChips, this));
    server.web.on("Friends.getGiftList", std::bind_front(&Friends::giftList, this));
    server.web.on("Friends.receiveChouma", std::bind_front(&Friends::collect, this));
    server.web.on("Friends.searchFriends", std::bind_front(&Friends::search, this));
    server.web.on("Friends.addFriends", std::bind_front(&Friends::apply, this));
    server.web.on("Friends.deleteFriends", std::bind_front(&Friends::remove, this));
    server.web.on("Friends.getApplyGiftNum", std::bind_front(&Friends::unread, this));
    server.web.on("Friends.getOnlineFriendList", std::bind_front(&Friends::onlineFriends, this));
    server.web.on("Friends.sendPrivateRoomInvite", std::bind_front(&Friends::inviteToRoom, this));
    server.accounts.created.add([this](const Account& account) { welcome(account); });
    // Has to follow defineTables(), because it reads friend_asks and chip_gifts at once.
    answerAgainForBots();
}

// A bot's answer waits only in memory, for a moment: what a stopped server owed its players is answered again.
void Friends::answerAgainForBots() {
    for (const auto& row : m_server.db.query("SELECT uid, fid FROM friend_asks ORDER BY rowid")) {
        // Only requests made to a bot are taken up again. One made by a bot, such as the one from
        // welcome(), waits for the player's own answer.
        if (m_bots.isBot(row[1].asInt()))
            botAccepts(row[0].asInt(), row[1].asInt());
    }
    // A gift is owed its answer while the bot has sent nothing back on its day or since: one sent just before
    // midnight is answered after it, as it would have been had the server not stopped.
    constexpr const char* kOwedThanks =
        "SELECT DISTINCT gift.sender, gift.receiver FROM chip_gifts AS gift WHERE gift.day IN (?, ?) AND NOT EXISTS"
        " (SELECT 1 FROM chip_gifts AS thanks WHERE thanks.sender = gift.receiver AND thanks.receiver = gift.sender"
        " AND (thanks.day = gift.day OR thanks.sent > gift.sent)) ORDER BY gift.sender, gift.receiver";
    // A gift sent at 23:59 and found at a start at 00:05 is yesterday's, so the bot still answers
    // it. Those thanks carry the new day but a later sent time, which keeps the next start from
    // answering again. DISTINCT leaves one answer for a pair with gifts on both days.
    for (const auto& row : m_server.db.query(kOwedThanks, {yesterday(), today()})) {
        const Uid player = row[0].asInt();
        const Uid bot = row[1].asInt();
        if (m_bots.isBot(bot) && !m_bots.isBot(player) && !sentToday(bot, player))
            botThanks(player, bot);
    }
}

void Friends::botAccepts(Uid player, Uid bot) {
    m_server.writeLater(
        m_bots.humanMoment(), "keep a bot's friendship",
        [this, bot, player] {
            // Deleting the request is also the test that it still stands: no changed row means it
            // was settled in the meantime, for example by befriend(). Both lists are counted now,
            // not when the request was made, as they may have filled up since.
            if (m_server.db.run("DELETE FROM friend_asks WHERE uid = ? AND fid = ?", {player, bot}) == 0 ||
                countFriends(player) >= kMostFriends || countFriends(bot) >= kMostFriends)
                return false;
            befriend(player, bot);
            return true;
        },
        [this, bot, player] {
            m_server.hall.push(player, wire::BroadcastType::FriendAccepted, m_server.accounts.get(bot).name);
        });
}

void Friends::botThanks(Uid player, Uid bot) {
    m_server.writeLater(
        m_bots.humanMoment(), "keep a bot's chips for a friend",
        [this, bot, player] {
            // Checked when the moment comes: the friendship may have ended, or the bot may have
            // sent its gift for the day already.
            if (!areFriends(bot, player) || sentToday(bot, player))
                return false;
            sendChips(bot, player);
            return true;
        },
        [this, bot, player] {
            m_server.hall.push(player, wire::BroadcastType::FriendSentChips, Json{{"id", bot}});
        });
}

void Friends::welcome(const Account& account) {
    const std::vector<Uid>& bots = m_bots.all();
    // Bots get no welcome of their own. The last place used is 5, so with fewer than six bots a
    // new account starts with no friends, request or gifts.
    if (account.loginType == LoginType::Bot || bots.size() <= kFirstFriends[2])
        return;
    for (const std::size_t each : kFirstFriends)
        befriend(account.id, bots[each]);
    // The bot is the one who asks here, so the request shows up in applications() for the new
    // account.
    m_server.db.run("INSERT OR IGNORE INTO friend_asks VALUES (?, ?)", {bots[kFirstApplicant], account.id});
    for (const std::size_t each : kFirstGivers)
        sendChips(bots[each], account.id);
}

// The daily limits compare this text, so they start afresh when the clock's date changes, not 24
// hours after the last gift.
std::string Friends::today() const {
    return m_server.clock.format("%Y-%m-%d");
}

std::string Friends::yesterday() const {
    base::Date date = m_server.clock.today();
    --date.day;
    // Noon, clear of any change of the clocks at night.
    date.hour = 12;
    return m_server.clock.format("%Y-%m-%d", m_server.clock.timeOf(date));
}

// One direction is enough to look at, since befriend() writes both rows and remove() deletes both.
bool Friends::areFriends(Uid one, Uid other) const {
    return m_server.db.queryValue("SELECT COUNT(*) FROM friendships WHERE uid = ? AND fid = ?", {one, other}).asInt() >
           0;
}

// Does not look at kMostFriends; a caller that must respect the limit counts both lists first.
void Friends::befriend(Uid one, Uid other) {
    m_server.db.run("INSERT OR IGNORE INTO friendships VALUES (?, ?)", {one, other});
    m_server.db.run("INSERT OR IGNORE INTO friendships VALUES (?, ?)", {other, one});
    // Clears requests in both directions, so when two players have asked each other neither
    // request is left waiting after one is accepted.
    m_server.db.run("DELETE FROM friend_asks WHERE (uid = ?1 AND fid = ?2) OR (uid = ?2 AND fid = ?1)", {one, other});
}

// Only records the gift. No wallet is touched here: the receiver is paid in collect(), and
// giveChips() takes nothing from the sender. The once a day rule is also left to the callers,
// through sentToday().
void Friends::sendChips(Uid from, Uid to) {
    m_server.db.run("INSERT INTO chip_gifts (sender, receiver, sent, day) VALUES (?, ?, ?, ?)",
                    {from, to, m_server.clock.now(), today()});
}

std::vector<Uid> Friends::friendsOf(Uid uid) const {
    std::vector<Uid> ids;
    for (const auto& row : m_server.db.query("SELECT fid FROM friendships WHERE uid = ? ORDER BY rowid", {uid}))
        ids.push_back(row[0].asInt());
    return ids;
}

int Friends::countFriends(Uid uid) const {
    return m_server.db.queryValue("SELECT COUNT(*) FROM friendships WHERE uid = ?", {uid}).asInt();
}

bool Friends::sentToday(Uid from, Uid to) const {
    return m_server.db
               .queryValue("SELECT COUNT(*) FROM chip_gifts WHERE sender = ? AND receiver = ? AND day = ?",
                           {from, to, today()})
               .asInt() > 0;
}

/// How `viewer` sees `other` in a list: where the other plays, and whether chips may go to them today.
Json Friends::record(Uid viewer, Uid other) const {
    const Account account = m_server.accounts.get(other);
    Json record{{"fid", account.id},
                {"name", account.name},
                {"msex", int(account.sex)},
                {"micon", m_server.files.url(account.icon)},
                {"money", m_server.money(account.id)},
                {"exp", account.exp},
                {"level", account.level},
                {"mltime", account.registered},
                {"canSendMoney", sentToday(viewer, other) ? 0 : 1},
                {"gameid", 0}};
    // A place known to the hall comes first. A bot without one is shown at its haunt, with table
    // 0, as that names a game and a level but no table.
    std::optional<wire::RoomInfo> room = m_server.hall.roomOf(other);
    if (!room && m_bots.isBot(other)) {
        if (const auto haunt = m_bots.hauntOf(other))
            room =
                wire::RoomInfo{.gameID = wire::Short(haunt->gameId), .tid = 0, .serverLvl = wire::Short(haunt->level)};
    }
    // Without a game gameid stays 0 and the room fields are left out. A negative table number is
    // shown as 0.
    if (room && room->gameID > 0) {
        record.set("gameid", room->gameID);
        record.set("roomid", std::max(0, room->tid));
        record.set("lv", room->serverLvl);
        for (const Json& game : m_server.catalogue("games").items()) {
            if (game["gameid"].asInt() == room->gameID)
                record.set("gameName", game["localName"]);
        }
    }
    return record;
}

WebReply Friends::friendList(const WebCall& call) const {
    Json list = Json::array();
    for (const Uid each : friendsOf(call.uid))
        list.push(record(call.uid, each));
    return Json{{"friendsList", list}};
}

WebReply Friends::applications(const WebCall& call) const {
    Json list = Json::array();
    for (const auto& row : m_server.db.query("SELECT uid FROM friend_asks WHERE fid = ? ORDER BY rowid", {call.uid}))
        list.push(record(call.uid, row[0].asInt()));
    return list;
}

WebReply Friends::unread(const WebCall& call) const {
    const int applications =
        m_server.db.queryValue("SELECT COUNT(*) FROM friend_asks WHERE fid = ?", {call.uid}).asInt();
    const int gifts =
        m_server.db.queryValue("SELECT COUNT(*) FROM chip_gifts WHERE receiver = ? AND collected IS NULL", {call.uid})
            .asInt();
    return Json{{"applyNum", applications}, {"giftNum", gifts}};
}

WebReply Friends::answerApplication(const WebCall& call) {
    const Uid applicant = call.param["fid"].asInt();
    if (areFriends(call.uid, applicant))
        return WebReply::refusal("เป็นเพื่อนกันอยู่แล้วค่ะ", kAlreadyFriends);
    // The request is used up before the answer is read, so declining removes it as well. No
    // changed row means there was no such request, which keeps a player from befriending somebody
    // who never asked.
    if (m_server.db.run("DELETE FROM friend_asks WHERE uid = ? AND fid = ?", {applicant, call.uid}) == 0)
        return WebReply::refusal("ไม่มีคำขอนี้แล้วค่ะ");
    if (call.param["isagree"].asInt() != 1)
        return WebReply::done();
    // With 199 friends one more still fits; with 200 the answer is refused. The caller's own list
    // is tested first, so its code is returned when both are full.
    if (countFriends(call.uid) >= kMostFriends)
        return WebReply::refusal("เพื่อนของคุณเต็มแล้วค่ะ", kMyListFull);
    if (countFriends(applicant) >= kMostFriends)
        return WebReply::refusal("เพื่อนของเขาเต็มแล้วค่ะ", kTheirListFull);
    befriend(call.uid, applicant);
    m_server.hall.push(applicant, wire::BroadcastType::FriendAccepted, m_server.accounts.get(call.uid).name);
    return record(call.uid, applicant);
}

WebReply Friends::giveChips(const WebCall& call) {
    const Uid to = call.param["fid"].asInt();
    // The friendship is tested before the day's gift, and both before anything is written, as
    // sendChips() itself would accept any pair.
    if (!areFriends(call.uid, to))
        return WebReply::refusal("ส่งชิปได้เฉพาะเพื่อนค่ะ");
    if (sentToday(call.uid, to))
        return WebReply::refusal("วันนี้ส่งชิปให้เพื่อนคนนี้แล้วค่ะ");
    sendChips(call.uid, to);
    m_server.hall.push(to, wire::BroadcastType::FriendSentChips, Json{{"id", call.uid}});
    // A bot thanks a friend with chips of its own, once a day like anybody.
    if (m_bots.isBot(to) && !sentToday(to, call.uid))
        botThanks(call.uid, to);
    return WebReply::done();
}

WebReply Friends::giftList(const WebCall& call) const {
    // Counts by the day of collecting, not of sending: a gift sent yesterday and taken today uses
    // up one of today's five.
    const int got =
        m_server.db
            .queryValue("SELECT COUNT(*) FROM chip_gifts WHERE receiver = ? AND collected = ?", {call.uid, today()})
            .asInt();
    std::vector<Json> gifts;
    for (const auto& row : m_server.db.query(
             "SELECT id, sender, sent FROM chip_gifts WHERE receiver = ? AND collected IS NULL ORDER BY id",
             {call.uid})) {
        // A gift whose sender has no account any more is left out, because record() needs the
        // account to describe.
        if (!m_server.accounts.find(row[1].asInt()))
            continue;
        Json gift = record(call.uid, row[1].asInt());
        gift.set("giftid", row[0].asInt64());
        gift.set("time", row[2].asInt64());
        gifts.push_back(std::move(gift));
    }
    // The day's count rides on the last record, or makes the whole answer when nothing waits.
    const Json count{{"todayGotNum", got}, {"maxGotNum", kGiftsPerDay}};
    if (gifts.empty())
        return count;
    for (const auto& [key, value] : count.members())
        gifts.back().set(key, value);
    Json list = Json::array();
    for (Json& gift : gifts)
        list.push(std::move(gift));
    return list;
}

WebReply Friends::collect(const WebCall& call) {
    int got =
        m_server.db
            .queryValue("SELECT COUNT(*) FROM chip_gifts WHERE receiver = ? AND collected = ?", {call.uid, today()})
            .asInt();
    Json collected = Json::object();
    Chips total = 0;
    // The gift parameter maps each gift's id to the id of its giver, and both have to match the
    // stored row.
    for (const auto& [giftId, giver] : call.param["gift"].members()) {
        // With three collected today and four good gifts in the call, two are taken, the total is
        // 2,000 and the other two stay for another day.
        if (got >= kGiftsPerDay)
            break;
        const auto id = Json(giftId).toInt64();
        // The update both checks and claims the gift: it must be the caller's, come from the named
        // giver and be uncollected. A repeated or foreign id changes no row, so it is neither paid
        // nor counted against the day.
        if (!id || m_server.db.run("UPDATE chip_gifts SET collected = ? WHERE id = ? AND receiver = ? AND sender = ? "
                                   "AND collected IS NULL",
                                   {today(), *id, call.uid, giver.asInt()}) == 0)
            continue;
        collected.set(giftId, giver.asInt());
        total += kGiftChips;
        ++got;
    }
    // Also reached with an empty list. The count tells whether the day's limit or the gifts
    // themselves were the reason.
    if (total == 0)
        return WebReply::refusal(got >= kGiftsPerDay ? "วันนี้รับชิปครบแล้วค่ะ" : "ไม่มีของขวัญนี้แล้วค่ะ");
    // One payment covers all the gifts claimed above. In the answer addMoney is the worth of a
    // single gift, and friends lists the ones that were taken.
    m_server.wallet.pay(call.uid, total, "chips from friends");
    return Json{{"money", m_server.money(call.uid)}, {"addMoney", kGiftChips}, {"friends", Json{{"fid", collected}}}};
}

WebReply Friends::search(const WebCall& call) const {
    const Uid wanted = call.param["userid"].asInt();
    const std::optional<Account> account = m_server.accounts.find(wanted);
    // Searching for one's own id is answered as if nobody had been found.
    if (!account || wanted == call.uid)
        return WebReply::refusal("ไม่พบผู้เล่นคนนี้ค่ะ");
    return record(call.uid, wanted);
}

WebReply Friends::apply(const WebCall& call) {
    const Uid wanted = call.param["fid"].asInt();
    if (wanted == call.uid || !m_server.accounts.find(wanted))
        return WebReply::refusal("ส่งคำขอไม่ได้ค่ะ");
    // Friend requests have codes of their own: -3 here means already asked, while in
    // answerApplication() it means the caller's list is full. Room in the lists is not tested yet;
    // that happens on acceptance.
    if (areFriends(call.uid, wanted))
        return WebReply::refusal("เป็นเพื่อนกันอยู่แล้วค่ะ", kAlreadyAsked);
    // The insert is the test for a repeat: a pair already in the table adds no row, so nobody is
    // notified twice.
    if (m_server.db.run("INSERT OR IGNORE INTO friend_asks VALUES (?, ?)", {call.uid, wanted}) == 0)
        return WebReply::refusal("ส่งคำขอไปแล้วค่ะ", kAlreadyAsked);
    // Asked from a seat, the request shows at the sender's table.
    m_tables.showThrow(wire::ThrowType::FriendRequest, call.uid, wanted, Json::object());
    const Account me = m_server.accounts.get(call.uid);
    // A person is told at once and has to reply through answerApplication(); a bot gets a delayed
    // acceptance instead.
    if (!m_bots.isBot(wanted)) {
        m_server.hall.push(wanted, wire::BroadcastType::FriendRequest, Json{{"id", me.id}, {"name", me.name}});
        return WebReply::done();
    }
    botAccepts(call.uid, wanted);
    return WebReply::done();
}

WebReply Friends::remove(const WebCall& call) {
    const Uid gone = call.param["fid"].asInt();
    if (!areFriends(call.uid, gone))
        return WebReply::refusal("ไม่ได้เป็นเพื่อนกันค่ะ");
    // The numbered parameters let two values fill four places, and both directions go in one
    // statement. Gifts already sent stay, and collect() can still take them, since it does not ask
    // for a friendship.
    m_server.db.run("DELETE FROM friendships WHERE (uid = ?1 AND fid = ?2) OR (uid = ?2 AND fid = ?1)",
                    {call.uid, gone});
    return Json{{"fid", gone}};
}

bool Friends::isOnline(Uid uid) const {
    return m_bots.isBot(uid) || m_server.hall.isOnline(uid);
}

int Friends::secondsUntilInvitable(Uid from, Uid to) const {
    // The pair has a direction: A having invited B does not keep B from inviting A. A pair with no
    // entry may invite at once.
    const auto next = m_invited.find({from, to});
    return next == m_invited.end() ? 0 : m_server.timers.secondsUntil(next->second);
}

WebReply Friends::onlineFriends(const WebCall& call) {
    Json list = Json::array();
    for (const Uid each : friendsOf(call.uid)) {
        Json friendRecord = record(call.uid, each);
        const int wait = secondsUntilInvitable(call.uid, each);
        friendRecord.set("isOnline", isOnline(each) ? 1 : 0);
        friendRecord.set("invite", wait > 0 ? 0 : 1);
        friendRecord.set("canInviteTime", wait);
        // In a private room the room is named by its code, as the player typed it.
        if (const std::optional<int> code = m_rooms.codeOf(each)) {
            friendRecord.set("roomid", *code);
            friendRecord.set("lv", kPrivateRoomLevel);
        }
        list.push(std::move(friendRecord));
    }
    return list;
}

WebReply Friends::inviteToRoom(const WebCall& call) {
    const Uid to = call.param["fid"].asInt();
    const Json& expand = call.param["expand"];
    const int code = expand["code"].asInt();
    Table* table = m_rooms.tableOf(code);
    // Only a member of the room may bring friends into it, and only friends who are there to be asked.
    if (!areFriends(call.uid, to) || !isOnline(to) || !table || !table->has(call.uid))
        return WebReply::refusal("เชิญเพื่อนคนนี้ไม่ได้ค่ะ");
    // Too early an invitation sends nothing and leaves the running wait as it is, so asking
    // repeatedly does not lengthen it.
    if (const int wait = secondsUntilInvitable(call.uid, to); wait > 0)
        return Json{{"status", 1}, {"fid", to}, {"canInviteTime", wait}};
    // Each pair keeps a single entry, overwritten by the next invitation. It is set for people and
    // bots alike, before the invitation goes out.
    m_invited[{call.uid, to}] = m_server.clock.ticks() + kInviteAgain;
    const Json invitation{{"gameId", expand["gameId"].asInt()}, {"code", code}};
    // For a bot the timer carries the room's code and not the table pointer, as the table may be
    // gone by the time it runs.
    if (!m_bots.isBot(to)) {
        m_server.hall.push(to, wire::BroadcastType::PrivateRoomInvite,
                           Json{{"name", m_server.accounts.get(call.uid).name}, {"expand", invitation}});
    } else {
        // A bot comes a moment later, when the room is still open and has a seat for it.
        m_server.timers.later(m_bots.humanMoment(), [this, to, code] { m_rooms.seatInvitedBot(code, to); });
    }
    // Rounded up so that the client never waits too short a time: 30 s gives 30, and 1.5 s would
    // give 2.
    const auto again = std::chrono::ceil<std::chrono::seconds>(kInviteAgain).count();
    return Json{{"status", kInvitationSent}, {"fid", to}, {"canInviteTime", again}};
}

} // namespace sandbox
