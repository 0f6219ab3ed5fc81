/*
 * Pays the chips of a code from the catalogue and notes who used it. The rows of the redeemed
 * table serve twice: as the mark that a player had the code, and, counted, as the stock used up.
 */
#include "sandbox/modules/redeem_codes.h"

namespace sandbox {

RedeemCodes::RedeemCodes(Server& server) : m_server(server), m_codes(server.catalogue("redeem_codes")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS redeemed (code TEXT NOT NULL, uid INTEGER NOT NULL, PRIMARY KEY (code, uid));)");
    server.web.on("Invite.checkConversionCode", std::bind_front(&RedeemCodes::redeem, this));
}

WebReply RedeemCodes::redeem(const WebCall& call) {
    // The code is a value of the query, never a part of it.
    const std::string typed = call.param["code"].asText();
    const Json* found = nullptr;
    for (const Json& code : m_codes.items()) {
        if (code["code"].asText() == typed)
            found = &code;
    }
    if (!found)
        return WebReply::refusal("ไม่มีโค้ดนี้", kCodeUnknown);
    // Asked before the stock, so a player who had the code hears that, even when none are left.
    if (!m_server.db.queryValue("SELECT 1 FROM redeemed WHERE code = ? AND uid = ?", {typed, call.uid}).isNull())
        return WebReply::refusal("ใช้โค้ดนี้ไปแล้ว", kCodeUsed);
    const auto used = m_server.db.queryValue("SELECT COUNT(*) FROM redeemed WHERE code = ?", {typed}).asInt64();
    // With a stock of 100, the player who finds 99 rows is still paid, and the next one is
    // refused.
    if (used >= (*found)["stock"].asInt64())
        return WebReply::refusal("โค้ดนี้ถูกแลกครบแล้ว", kCodeNoneLeft);
    // Written before the payment, so an insert that throws pays nothing.
    m_server.db.run("INSERT INTO redeemed (code, uid) VALUES (?, ?)", {typed, call.uid});
    const Chips chips = (*found)["money"].asInt64();
    m_server.wallet.pay(call.uid, chips, "redeem code");
    return Json{{"addMoney", chips}, {"money", m_server.money(call.uid)}};
}

} // namespace sandbox
