/*
 * Grants chips to players whose balance is below the limit, a fixed number of times a day. The
 * day's counts live in memory, so a restart begins them anew.
 */
#include "sandbox/modules/relief.h"

namespace sandbox {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

} // namespace

Relief::Relief(Server& server) : m_server(server) {
    server.web.on("Bankruptcy.bankruptcyNums", std::bind_front(&Relief::counts, this));
    server.web.on("Bankruptcy.bankruptcyGrant", std::bind_front(&Relief::grant, this));
    server.web.on("Bankruptcy.askForHelp", [](const WebCall&) { return WebReply::done(); });
}

// Days are whole multiples of 86,400 seconds on the server's clock. A first request on a day
// creates the entry at 0, and the reference lets grant() raise it in place.
int& Relief::takenToday(Uid uid) {
    return m_taken[{uid, m_server.clock.now() / kSecondsPerDay}];
}

WebReply Relief::counts(const WebCall& call) {
    // A player with enough chips is shown all 3 of 3 grants as taken, whatever was really used.
    if (m_server.wallet.balance(call.uid) >= kBrokeBelow)
        return Json{{"nums", kGrantsPerDay}, {"allnum", kGrantsPerDay}, {"addMoney", kGrant}};
    return Json{{"nums", takenToday(call.uid)}, {"allnum", kGrantsPerDay}, {"addMoney", kGrant}};
}

WebReply Relief::grant(const WebCall& call) {
    // At 999 chips the grant is paid and leaves 5,999, so the player must fall below 1,000 again
    // before the next.
    if (m_server.wallet.balance(call.uid) >= kBrokeBelow)
        return WebReply::refusal("ชิปของคุณยังไม่หมด จึงรับชิปช่วยเหลือไม่ได้ค่ะ");
    int& taken = takenToday(call.uid);
    if (taken >= kGrantsPerDay)
        return WebReply::refusal("วันนี้คุณรับชิปช่วยเหลือครบแล้ว พรุ่งนี้มาใหม่นะคะ");
    ++taken;
    m_server.wallet.pay(call.uid, kGrant, "relief");
    return Json{{"money", m_server.money(call.uid)}, {"addmoney", kGrant}};
}

} // namespace sandbox
