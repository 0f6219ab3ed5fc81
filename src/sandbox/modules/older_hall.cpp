#include "sandbox/modules/older_hall.h"

#include "base/utf8.h"

namespace sandbox {

OlderHall::OlderHall(Server& server) : m_server(server) {
    server.db.runScript("CREATE TABLE IF NOT EXISTS real_names (uid INTEGER PRIMARY KEY, name TEXT, idcard TEXT)");
    server.web.on("Award.getLoginReward", std::bind_front(&OlderHall::loginReward, this));
    server.web.on("Account.realName", std::bind_front(&OlderHall::realName, this));
}

WebReply OlderHall::loginReward(const WebCall& call) {
    const std::string key = "login-reward:" + m_server.clock.format("%Y-%m-%d");
    if (!m_server.wallet.payOnce(call.uid, kLoginReward, "daily login", key))
        return WebReply::refusal("วันนี้รับรางวัลล็อกอินไปแล้วค่ะ", 2);
    return Json{{"money", m_server.wallet.balance(call.uid)}, {"addMoney", kLoginReward}};
}

WebReply OlderHall::realName(const WebCall& call) {
    const std::string name = call.param["name"].asText();
    const std::string idcard = call.param["idcard"].asText();
    // The form checks the lengths; the service checks what a number is made of.
    const bool digits = !idcard.empty() && idcard.find_first_not_of("0123456789Xx") == std::string::npos;
    if (!base::utf8::isValid(name) || name.empty() || !digits || (idcard.size() != 15 && idcard.size() != 18))
        return Json{{"status", 0}, {"msg", "ข้อมูลไม่ถูกต้อง"}};
    m_server.db.run("INSERT OR REPLACE INTO real_names (uid, name, idcard) VALUES (?, ?, ?)", {call.uid, name, idcard});
    return Json{{"status", 1}, {"msg", "ยืนยันตัวตนเรียบร้อยแล้ว"}};
}

} // namespace sandbox
