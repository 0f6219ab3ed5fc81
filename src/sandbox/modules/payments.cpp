#include "sandbox/modules/payments.h"

#include "base/digest.h"
#include "base/log.h"
#include "base/url.h"

#include <fmt/core.h>

#include <algorithm>

namespace sandbox {

namespace {

constexpr int kAppStore = 99;
constexpr int kMolCard = 474;
constexpr int kIosCards[] = {621, 623};
constexpr int kCardAccepted = 200;
constexpr int kCardRefused = 400;

constexpr int kFirstIosSite = 500;

bool isIosCard(int pmode) {
    return std::ranges::count(kIosCards, pmode) > 0;
}

/// The order that a store's proof names: the App Store's receipt or Google's signed data, both Base64 JSON.
std::int64_t orderInProof(const std::string& proof) {
    const Json decoded = Json::parse(base::base64::decode(proof));
    return decoded["orderId"].asInt64();
}

} // namespace

Payments::Payments(Server& server) : m_server(server), m_catalogue(server.catalogue("payments")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS orders (
            id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, goods INTEGER NOT NULL, pmode INTEGER NOT NULL,
            credited INTEGER NOT NULL DEFAULT 0);)");
    server.web.on("Payment.getPmode", [this](const WebCall& call) { return channels(call); });
    server.web.on("Payment.getAllPayList", [this](const WebCall& call) { return goods(call, "chips"); });
    server.web.on("Payment.getPropsPayList", [this](const WebCall& call) { return goods(call, "props"); });
    server.web.on("Payment.callPayOrderV3", [this](const WebCall& call) { return order(call); });
    server.web.on("Payment.callClientPaymentV3", [this](const WebCall& call) { return delivery(call); });
    server.http.add("/provider/paid", Service::Web, "provider",
                    [this](const HttpRequest& request) { return providerPaid(request); });
}

Chips Payments::credited(std::int64_t order) const {
    return m_server.db.queryValue("SELECT credited FROM orders WHERE id = ?", {order}).asInt64();
}

// Each app is published under two site ids, its iOS edition's from 500 on: a platform is offered only its own channels.
WebReply Payments::channels(const WebCall& call) const {
    const std::string platform = call.sid >= kFirstIosSite ? "ios" : "android";
    Json offered = Json::array();
    for (const Json& channel : m_catalogue["channels"].items()) {
        if (channel["platform"].asText() == platform)
            offered.push(channel);
    }
    return offered;
}

WebReply Payments::goods(const WebCall& call, const char* list) const {
    Json rows = Json::array();
    for (Json row : m_catalogue[list].items())
        rows.push(row.set("pmode", call.param["pmode"].asInt()));
    return rows;
}

const Json* Payments::goodsOf(int id) const {
    for (const char* list : {"chips", "props"}) {
        for (const Json& row : m_catalogue[list].items()) {
            if (row["id"].asInt() == id)
                return &row;
        }
    }
    return nullptr;
}

WebReply Payments::order(const WebCall& call) {
    const int pmode = call.param["pmode"].asInt();
    const Json* goods = goodsOf(call.param["id"].asInt());
    if (!goods)
        return WebReply::refusal("no such goods");
    m_server.db.run("INSERT INTO orders (uid, goods, pmode) VALUES (?, ?, ?)",
                    {call.uid, (*goods)["id"].asInt(), pmode});
    const std::int64_t id = m_server.db.lastInsertId();

    // The card channels pay with the order: the PIN is judged here, and only a typed one is taken. An empty edit
    // box on the phone reports a single blank.
    const std::string pin = call.param[pmode == 623 ? "cardno" : "pin_no"].asText();
    if (pmode == kMolCard || isIosCard(pmode)) {
        const bool typed = pin.find_first_not_of(' ') != std::string::npos;
        const bool paid = typed && settleInRequest(id);
        return isIosCard(pmode) ? Json{{"PMODE", pmode}, {"errCode", paid ? kCardAccepted : kCardRefused}}
                                : Json{{"PMODE", pmode}, {"ORDER", std::to_string(id)}, {"RET", paid ? 0 : 1}};
    }
    return Json{{"PMODE", pmode},
                {"ORDER", std::to_string(id)},
                {"PAMOUNT", (*goods)["pamount"]},
                {"PAMOUNT_UNIT", (*goods)["currency"]},
                {"productid", fmt::format(".goods{}", (*goods)["id"].asInt())},
                {"serviceid", "sandbox"},
                {"URL", m_server.http.url("/provider/paid") + "?order=" + std::to_string(id)}};
}

WebReply Payments::delivery(const WebCall& call) {
    const int pmode = call.param["pmode"].asInt();
    const std::string proof = call.param[pmode == kAppStore ? "receipt" : "signedData"].asText();
    // Google's signed data is JSON, which the client Base64-encodes on its way here; a receipt is Base64 already.
    const std::int64_t id = orderInProof(proof);
    const auto owner = m_server.db.queryValue("SELECT uid FROM orders WHERE id = ?", {id});
    if (owner.isNull() || owner.asInt64() != call.uid || !settleInRequest(id))
        return WebReply::refusal("no such order");
    // A purchase that was delivered before is answered again, so that the phone can finish it at last.
    Json reply{{"pmode", pmode}};
    if (pmode == kAppStore)
        reply.set("pdealno", call.param["pdealno"]);
    else
        reply.set("productId", Json::parse(base::base64::decode(proof))["productId"]);
    return reply;
}

HttpResponse Payments::providerPaid(const HttpRequest& request) {
    const std::string order =
        request.query.contains("order") ? request.query.at("order") : base::decodeForm(request.body)["order"];
    // All of the order's credit is kept, or none of it; the provider reports again a payment that failed. The player
    // hears of it only once it is committed, which is where a full disk most often fails.
    std::optional<Credit> credit;
    try {
        base::sql::Transaction together(m_server.db);
        credit = settle(Json(order).asInt64());
        together.commit();
    } catch (const base::sql::Error& error) {
        base::log::warn("The sandbox refuses the payment of order {}, since {}: {}", order, m_server.databaseFile(),
                        error.what());
        return {HttpResponse::Failed, "not kept"};
    }
    if (!credit)
        return {HttpResponse::NotFound, "no such order"};
    tell(*credit);
    return {HttpResponse::Ok, "paid"};
}

bool Payments::settleInRequest(std::int64_t order) {
    const auto credit = settle(order);
    if (credit)
        m_server.web.onceKept([this, credit = *credit] { tell(credit); });
    return credit.has_value();
}

std::optional<Payments::Credit> Payments::settle(std::int64_t order) {
    const auto rows = m_server.db.query("SELECT uid, goods FROM orders WHERE id = ?", {order});
    if (rows.empty())
        return std::nullopt;
    Credit credit{.uid = Uid(rows[0][0].asInt64())};
    const Json* goods = goodsOf(rows[0][1].asInt());
    const Chips chips = goods ? (*goods)["pchips"].asInt64() + (*goods)["extrasend"].asInt64() : 0;
    if (chips > 0 && m_server.wallet.payOnce(credit.uid, chips, "purchase", "order:" + std::to_string(order))) {
        m_server.db.run("UPDATE orders SET credited = ? WHERE id = ?", {chips, order});
        credit.chips = chips;
    }
    const int props = goods ? (*goods)["pnum"].asInt() : 0;
    if (props > 0 && m_server.wallet.claim(credit.uid, "props of order:" + std::to_string(order))) {
        credit.prop = Prop((*goods)["pcard"].asInt());
        credit.props = props;
        m_server.bag.add(credit.uid, credit.prop, props);
    }
    return credit;
}

void Payments::tell(const Credit& credit) {
    if (credit.chips > 0)
        m_server.hall.push(credit.uid, wire::BroadcastType::ChipsBought,
                           {{"addMoney", credit.chips}, {"money", m_server.money(credit.uid)}});
    if (credit.props > 0)
        m_server.hall.push(credit.uid, wire::BroadcastType::PropBought,
                           {{"pnid", int(credit.prop)},
                            {"count", m_server.bag.count(credit.uid, credit.prop)},
                            {"num", credit.props}});
}

} // namespace sandbox
