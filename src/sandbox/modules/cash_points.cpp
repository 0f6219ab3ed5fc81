/*
 * Keeps a points balance for each player, sells goods for it and runs an invite task that adds to
 * it. An exchange checks the balance, the stock and the day's limit, then takes the price, hands
 * over the goods and records the exchange. Those records are also what the stock and the day's
 * limit are counted from, so no separate counters exist. The invite task stores a stage and the
 * progress within it, from which schedule() works out what the client and the console see.
 */
#include "sandbox/modules/cash_points.h"

#include "sandbox/kit/days.h"

#include <fmt/core.h>

namespace sandbox {

namespace {

// In seconds: 180 days of 86,400 make 15,552,000. It is added to the time of the exchange.
constexpr std::int64_t kCardValidity = 180 * 86'400;
// Marks a stock without limit in the catalogue, and is passed on unchanged as the number
// remaining.
constexpr int kUnlimited = -1;

} // namespace

CashPoints::CashPoints(Server& server) : m_server(server), m_catalogue(server.catalogue("cash_goods")) {
    // `day` holds the day number beside the exact time, so that the daily limit can be counted by
    // plain equality.
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS cash_points (uid INTEGER PRIMARY KEY, points INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS cash_exchanges (
            id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, goods INTEGER NOT NULL, time INTEGER NOT NULL,
            day INTEGER NOT NULL, number TEXT NOT NULL, secret TEXT NOT NULL, expiry INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS cash_invites (
            uid INTEGER PRIMARY KEY, stage INTEGER NOT NULL DEFAULT 0, finished INTEGER NOT NULL DEFAULT 0);)");
    server.web.on("Diamond.getDiamond", [this](const WebCall& call) { return Json{{"diamond", balance(call.uid)}}; });
    server.web.on("Diamond.getAllExRule", std::bind_front(&CashPoints::goodsList, this));
    server.web.on("Diamond.exchange", std::bind_front(&CashPoints::exchange, this));
    server.web.on("Diamond.exHistory", std::bind_front(&CashPoints::records, this));
    server.web.on("Diamond.getSchedule", [this](const WebCall& call) { return schedule(call.uid); });
    server.web.on("Diamond.getReward", std::bind_front(&CashPoints::inviteReward, this));
    // Simulates friends who accepted an invitation, one when no count is given, and prints the
    // resulting schedule.
    server.console.add("invite [COUNT]", [this](Arguments& arguments) {
        const Uid uid = m_server.player();
        const std::int64_t aim = schedule(uid)["aim"].asInt64();
        // Creates the row at stage 0 if the player has none, since the UPDATE below changes
        // existing rows only.
        m_server.db.run("INSERT OR IGNORE INTO cash_invites (uid) VALUES (?)", {uid});
        // Progress stops at the stage's aim and does not spill into the next: with 3 of 5 done, a
        // count of 4 gives 5, not 7.
        m_server.db.run("UPDATE cash_invites SET finished = MIN(finished + ?, ?) WHERE uid = ?",
                        {arguments.numberOr(1), aim, uid});
        return schedule(uid).dump();
    });
    // Dropping the row returns the task to its first stage; points already paid for stages stay in
    // the balance.
    server.console.add("invite-reset", [this](Arguments&) {
        const Uid uid = m_server.player();
        m_server.db.run("DELETE FROM cash_invites WHERE uid = ?", {uid});
        return schedule(uid).dump();
    });
    server.console.add("cash-points [POINTS]", [this](Arguments& arguments) {
        const Uid uid = m_server.player();
        // The command names the balance wanted while add() takes a difference: asking for 100 when
        // the balance is 30 adds 70. Without a number the balance is just printed.
        if (!arguments.empty())
            add(uid, arguments.number() - balance(uid));
        return std::to_string(balance(uid));
    });
}

std::int64_t CashPoints::balance(Uid uid) const {
    return m_server.db.queryValue("SELECT points FROM cash_points WHERE uid = ?", {uid}).asInt64();
}

// Takes gains and, as negative numbers, costs: a balance of 50 with -20 becomes 30. It sets no
// lower bound, so a caller that spends must compare the balance first, as exchange() does.
void CashPoints::add(Uid uid, std::int64_t points) {
    m_server.db.run("INSERT INTO cash_points (uid, points) VALUES (?, ?) "
                    "ON CONFLICT (uid) DO UPDATE SET points = points + excluded.points",
                    {uid, points});
}

// Searches every category and returns a pointer into m_catalogue, or null when the id is not in
// it. Old exchanges can name such an id, so records() has to check too.
const Json* CashPoints::goodsOf(std::int64_t id) const {
    for (const Json& category : m_catalogue["categories"].items()) {
        for (const Json& goods : category["goods"].items()) {
            if (goods["id"].asInt64() == id)
                return &goods;
        }
    }
    return nullptr;
}

/// The stock is shared by everybody; -1 is never sold out.
std::int64_t CashPoints::remain(const Json& goods) const {
    const std::int64_t stock = goods["stock"].asInt64();
    if (stock == kUnlimited)
        return kUnlimited;
    // Each exchange leaves one row, so a stock of 10 with 3 rows has 7 left. The floor of 0 covers
    // a catalogue whose stock was lowered below the number already sold.
    const auto sold =
        m_server.db.queryValue("SELECT COUNT(*) FROM cash_exchanges WHERE goods = ?", {goods["id"].asInt64()})
            .asInt64();
    return std::max<std::int64_t>(stock - sold, 0);
}

// The answer is an object keyed by category name, with the goods of each under `data`. The number
// remaining is counted anew for each item on every call.
WebReply CashPoints::goodsList(const WebCall& /*call*/) const {
    Json list = Json::object();
    for (const Json& category : m_catalogue["categories"].items()) {
        Json goods = Json::array();
        for (const Json& one : category["goods"].items()) {
            goods.push(Json{{"id", one["id"]},
                            {"category", one["category"]},
                            {"name", one["name"]},
                            {"score", one["score"]},
                            {"remain", remain(one)},
                            {"multiUse", one["multiUse"]},
                            {"image", m_server.files.url(one["image"].asText())}});
        }
        list.set(category["name"].asText(), Json{{"data", std::move(goods)}});
    }
    return list;
}

// The first check that fails decides the status: points, then stock, then the day's limit. Up to
// there nothing has been written, so a failed exchange costs nothing.
WebReply CashPoints::exchange(const WebCall& call) {
    const Json* goods = goodsOf(call.param["rid"].asInt64());
    if (!goods)
        return WebReply::refusal("ไม่มีของรางวัลนี้");
    const std::int64_t price = (*goods)["score"].asInt64();
    // Read before the new record is inserted, which is why the answer further down subtracts one.
    const std::int64_t left = remain(*goods);
    const std::int64_t today = dayNumber(m_server.clock, m_server.clock.now());
    // Reads the balance when called, not when defined, so the final answer shows it with the price
    // already taken.
    const auto done = [&](int status) { return Json{{"status", status}, {"diamond", balance(call.uid)}}; };
    if (balance(call.uid) < price)
        return done(kTooFewPoints);
    // Unlimited goods give -1 and pass; remain() never returns any other negative number.
    if (left == 0)
        return done(kSoldOut);
    // Counts the player's exchanges of today over all goods together, not for this one alone.
    const auto todays =
        m_server.db.queryValue("SELECT COUNT(*) FROM cash_exchanges WHERE uid = ? AND day = ?", {call.uid, today})
            .asInt64();
    if (todays >= m_catalogue["dailyLimit"].asInt64())
        return done(kDayLimit);

    add(call.uid, -price);
    const int kind = (*goods)["category"].asInt();
    std::string number;
    std::string secret;
    const std::int64_t expiry = m_server.clock.now() + kCardValidity;
    if (kind == kPhoneCard) {
        // Laid out as a top-up card's serial and its fourteen-digit code, in groups of four as the back of the card
        // prints it; no operator issued them, so they top up nothing.
        const auto digits = [this](int count) {
            std::string text;
            for (int i = 0; i < count; ++i) {
                // A space goes before every fourth digit except at the start: 12 digits give three
                // groups of four, and 14 give three groups of four and one of two.
                if (i > 0 && i % 4 == 0)
                    text += ' ';
                text += static_cast<char>('0' + m_server.random.between(0, 9));
            }
            return text;
        };
        number = digits(12);
        secret = digits(14);
    } else {
        m_server.wallet.pay(call.uid, (*goods)["money"].asInt64(), "cash exchange");
    }
    // Chips are recorded like cards, because remain() and the daily limit count these rows.
    m_server.db.run("INSERT INTO cash_exchanges (uid, goods, time, day, number, secret, expiry) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {call.uid, (*goods)["id"].asInt64(), m_server.clock.now(), today, number, secret, expiry});
    Json answer = done(kDone);
    answer.set("category", kind);
    // Unlimited stays at -1 instead of falling to -2; a count of 5 becomes 4.
    answer.set("remain", left == kUnlimited ? left : left - 1);
    answer.set("money", m_server.money(call.uid));
    if (kind == kPhoneCard)
        answer.set("card", Json{{"number", number}, {"secret", secret}, {"expiry", expiry}});
    return answer;
}

/// The stage being done; after the last, the last again.
Json CashPoints::schedule(Uid uid) const {
    const auto rows = m_server.db.query("SELECT stage, finished FROM cash_invites WHERE uid = ?", {uid});
    const auto& stages = m_catalogue["inviteStages"].items();
    // The stored stage goes on growing after the last one, so it is held to the last index: with
    // three stages, a stored 3 reads as index 2. The catalogue must list at least one stage.
    const std::size_t stage =
        rows.empty() ? 0 : std::min<std::size_t>(std::size_t(rows[0][0].asInt64()), stages.size() - 1);
    const std::int64_t finished = rows.empty() ? 0 : rows[0][1].asInt64();
    // Every friend who came counts, also those of the stages already paid.
    std::int64_t invited = finished;
    // Adds the aims of the stages before this one: with aims of 3, 5 and 10, at index 2 with 4
    // friends, the total is 3 + 5 + 4 = 12.
    for (std::size_t passed = 0; passed < stage; ++passed)
        invited += stages[passed]["aim"].asInt64();
    return Json{{"finished", finished},
                {"aim", stages[stage]["aim"]},
                {"reward", stages[stage]["reward"]},
                {"invCount", invited}};
}

// The schedule is read before the stage moves on, so that the reward paid is that of the stage
// just completed.
WebReply CashPoints::inviteReward(const WebCall& call) {
    const Json now = schedule(call.uid);
    if (now["finished"].asInt64() < now["aim"].asInt64())
        return WebReply::refusal("ยังชวนเพื่อนไม่ครบค่ะ");
    add(call.uid, now["reward"].asInt64());
    // Progress starts again from 0 with the new stage, so a second call is refused until its aim
    // is reached too.
    m_server.db.run("UPDATE cash_invites SET stage = stage + 1, finished = 0 WHERE uid = ?", {call.uid});
    return Json{{"schedule", schedule(call.uid)}, {"diamond", balance(call.uid)}};
}

// Lists the newest exchanges first, the id settling equal times so that pages keep a stable order.
// The parameter `offset` is the page's size, 30 by default, and `start` the number of rows to
// skip.
WebReply CashPoints::records(const WebCall& call) const {
    const auto rows = m_server.db.query(
        "SELECT goods, time, number, secret, expiry FROM cash_exchanges WHERE uid = ? ORDER BY time DESC, id DESC "
        "LIMIT ? OFFSET ?",
        {call.uid, call.param["offset"].asInt64(30), call.param["start"].asInt64()});
    Json list = Json::array();
    for (const auto& row : rows) {
        const Json* goods = goodsOf(row[0].asInt64());
        // An exchange whose goods have left the catalogue has no name to show and is passed over,
        // so a page can hold fewer entries than asked for.
        if (!goods)
            continue;
        const base::UnixTime time = row[1].asInt64();
        list.push(Json{{"gift", Json{{"category", (*goods)["category"]},
                                     {"name", (*goods)["name"]},
                                     {"number", row[2].asText()},
                                     {"secret", row[3].asText()},
                                     {"expiryTime", m_server.clock.format("%Y-%m-%d", row[4].asInt64())}}},
                       {"extimeTime", m_server.clock.format("%Y-%m-%d %H:%M", time)},
                       {"extime", time}});
    }
    return list;
}

} // namespace sandbox
