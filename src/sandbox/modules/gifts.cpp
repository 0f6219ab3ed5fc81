#include "sandbox/modules/gifts.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr int kCostInChips = 1;
constexpr int kCodeTooFewChips = 4;

std::vector<Uid> idsOf(const Json& list) {
    std::vector<Uid> ids;
    for (const Json& id : list.items()) {
        if (const auto uid = id.toInt(); uid && *uid > 0)
            ids.push_back(*uid);
    }
    return ids;
}

} // namespace

Gifts::Gifts(Server& server, Tables& tables) : m_server(server), m_tables(tables), m_gifts(server.catalogue("gifts")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS gifts_owned (
            uid INTEGER, type INTEGER, id INTEGER, expires INTEGER NOT NULL, PRIMARY KEY (uid, type, id));
        CREATE TABLE IF NOT EXISTS gifts_worn (uid INTEGER PRIMARY KEY, type INTEGER, id INTEGER))");
    server.web.on("GiftSystem.newGetGiftConfList", std::bind_front(&Gifts::catalogue, this));
    server.web.on("GiftSystem.buyGift", std::bind_front(&Gifts::buy, this));
    server.web.on("GiftSystem.sendGift", std::bind_front(&Gifts::send, this));
    server.web.on("GiftSystem.getUserGiftList", std::bind_front(&Gifts::owned, this));
    server.web.on("GiftSystem.wearGift", std::bind_front(&Gifts::wear, this));
}

WebReply Gifts::catalogue(const WebCall& call) const {
    Json list = Json::array();
    for (Json gift : m_gifts.items())
        list.push(gift.set("icon", m_server.files.url(gift["icon"].asText())));
    Json data{{"giftList", list}};
    const auto worn = m_server.db.queryRow("SELECT w.type, w.id, o.expires FROM gifts_worn w JOIN gifts_owned o "
                                           "ON o.uid = w.uid AND o.type = w.type AND o.id = w.id WHERE w.uid = ?",
                                           {call.uid});
    if (worn)
        data.set("wearGift", Json{{"giftType", (*worn)[0].asInt()},
                                  {"giftId", (*worn)[1].asInt()},
                                  {"expireTime", (*worn)[2].asInt64()}});
    return data;
}

std::optional<Gifts::Gift> Gifts::find(int type, int id) const {
    for (const Json& gift : m_gifts.items()) {
        if (gift["giftType"].asInt() == type && gift["giftId"].asInt() == id)
            return Gift{type, id, gift["price"].asInt64(), gift["costType"].asInt(kCostInChips) == kCostInChips,
                        gift["time"].asInt64()};
    }
    return std::nullopt;
}

bool Gifts::pay(Uid uid, const Gift& gift, Chips cost) {
    if (!gift.inChips)
        return true;
    const Table* table = m_tables.tableOf(uid);
    const Chips inPlay = table ? table->chipsInPlay(uid) : 0;
    return m_server.wallet.balance(uid) - inPlay >= cost && m_server.wallet.charge(uid, cost, "gift");
}

void Gifts::give(Uid uid, const Gift& gift) {
    // A second piece lengthens the first.
    m_server.db.run(R"(INSERT INTO gifts_owned VALUES (?1, ?2, ?3, ?4 + ?5)
                       ON CONFLICT DO UPDATE SET expires = max(expires, ?4) + ?5)",
                    {uid, gift.type, gift.id, m_server.clock.now(), gift.time});
    m_server.db.run("INSERT OR REPLACE INTO gifts_worn VALUES (?, ?, ?)", {uid, gift.type, gift.id});
}

void Gifts::announce(Uid sender, const std::vector<Uid>& receivers, const Gift& gift, const WebCall& call) {
    Json to = Json::array();
    for (const Uid uid : receivers)
        to.push(uid);
    // The receivers' notices name the sender as his account has it: a purchase carries no name, and a name that a
    // request brings could be anybody's.
    const std::optional<Account> giver = m_server.accounts.find(sender);
    const Json news{{"sender", sender},
                    {"receiver", to},
                    {"gift", Json{{std::to_string(gift.type), gift.id}}},
                    {"name", giver ? giver->name : std::string()}};
    std::vector<Uid> told = idsOf(call.param["broadcastId"]);
    told.insert(told.end(), receivers.begin(), receivers.end());
    std::ranges::sort(told);
    const auto [from, to_end] = std::ranges::unique(told);
    told.erase(from, to_end);
    for (const Uid uid : told)
        m_server.hall.push(uid, wire::BroadcastType::GiftSent, news);
}

WebReply Gifts::buy(const WebCall& call) {
    // {"type": {"id": pieces}}
    const auto members = call.param["giftArr"].members();
    if (members.size() != 1)
        return WebReply::refusal("ไม่พบของขวัญ");
    const auto type = Json(members.front().key).toInt();
    const auto pieces = members.front().value.members();
    if (!type || pieces.size() != 1)
        return WebReply::refusal("ไม่พบของขวัญ");
    const auto gift = find(*type, Json(pieces.front().key).toInt().value_or(0));
    if (!gift || gift->price <= 0)
        return WebReply::refusal("ไม่พบของขวัญ");
    if (!pay(call.uid, *gift, gift->price))
        return WebReply::refusal("ชิปไม่พอ", kCodeTooFewChips);
    give(call.uid, *gift);
    announce(call.uid, {call.uid}, *gift, call);
    return Json{{"giftType", gift->type}, {"giftId", gift->id}, {"money", m_server.money(call.uid)}};
}

// Every gift that has not run out, in the order the player got them.
WebReply Gifts::owned(const WebCall& call) const {
    Json list = Json::array();
    const auto rows = m_server.db.query("SELECT type, id, expires FROM gifts_owned WHERE uid = ? AND expires > ? "
                                        "ORDER BY rowid",
                                        {call.uid, m_server.clock.now()});
    for (const auto& row : rows)
        list.push(Json{{"giftType", row[0].asInt()}, {"giftId", row[1].asInt()}, {"expireTime", row[2].asInt64()}});
    return list;
}

// {"gift": {"type": id}}: only a gift that the player still has can be worn.
WebReply Gifts::wear(const WebCall& call) {
    const auto members = call.param["gift"].members();
    if (members.size() != 1)
        return WebReply::refusal("ไม่พบของขวัญ");
    const int type = Json(members.front().key).toInt().value_or(0);
    const int id = members.front().value.asInt();
    const auto owned =
        m_server.db.queryRow("SELECT expires FROM gifts_owned WHERE uid = ? AND type = ? AND id = ? AND expires > ?",
                             {call.uid, type, id, m_server.clock.now()});
    if (!owned)
        return WebReply::refusal("ของขวัญชิ้นนี้หมดอายุแล้วค่ะ");
    m_server.db.run("INSERT OR REPLACE INTO gifts_worn VALUES (?, ?, ?)", {call.uid, type, id});
    return Json{{"giftType", type}, {"giftId", id}};
}

WebReply Gifts::send(const WebCall& call) {
    // {"type": id}
    const auto members = call.param["giftArr"].members();
    if (members.size() != 1)
        return WebReply::refusal("ไม่พบของขวัญ");
    const auto gift = find(Json(members.front().key).toInt().value_or(0), members.front().value.asInt());
    std::vector<Uid> receivers = idsOf(call.param["sendId"]);
    std::erase_if(receivers, [this](Uid uid) { return !m_server.accounts.find(uid); });
    if (!gift || gift->price <= 0 || receivers.empty())
        return WebReply::refusal("ไม่พบของขวัญ");
    const Chips cost = gift->price * static_cast<Chips>(receivers.size());
    if (!pay(call.uid, *gift, cost))
        return WebReply::refusal("ชิปไม่พอ", kCodeTooFewChips);
    for (const Uid uid : receivers)
        give(uid, *gift);
    announce(call.uid, receivers, *gift, call);
    return Json{{"money", m_server.money(call.uid)}};
}

} // namespace sandbox
