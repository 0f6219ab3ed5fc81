/*
 * Pays a daily sign-in prize that grows along a run of consecutive days. The login answer carries
 * the offer, and the sign call pays it; both find the prize through signedDays(), so what is shown
 * is what is paid.
 */
#include "sandbox/modules/sign_in.h"

#include "sandbox/kit/days.h"
#include "sandbox/store/bag.h"

namespace sandbox {

SignIn::SignIn(Server& server, Login& login) : m_server(server), m_run(server.catalogue("sign_in")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS sign_runs (uid INTEGER PRIMARY KEY, last_day INTEGER NOT NULL, days INTEGER NOT NULL);)");
    login.answering.add([this](const WebCall& call, Json& data) { offer(call, data); });
    server.web.on("Sign.singnIn", std::bind_front(&SignIn::sign, this));
    server.console.addSwitch("sign-in", m_offered);
}

// Counts the days signed before today in the current run, which is also the index of today's
// prize. With seven prizes, 3 days up to yesterday give 3, the fourth prize; once that is signed,
// 4 days up to today still give 3. A missed day or a run of 7 finished yesterday gives 0, so the
// index stays inside the list.
int SignIn::signedDays(Uid uid) const {
    const auto rows = m_server.db.query("SELECT last_day, days FROM sign_runs WHERE uid = ?", {uid});
    if (rows.empty())
        return 0;
    const std::int64_t last = rows[0][0].asInt64();
    const int days = int(rows[0][1].asInt64());
    const std::int64_t today = dayNumber(m_server.clock, m_server.clock.now());
    const bool continues = last == today - 1 || last == today;
    const int length = int(m_run["days"].size());
    if (!continues || (last == today - 1 && days >= length))
        return 0;
    return last == today ? days - 1 : days;
}

void SignIn::offer(const WebCall& call, Json& data) const {
    // Switched off, the login answer gets no signAward at all.
    if (!m_offered)
        return;
    const auto last = m_server.db.queryValue("SELECT last_day FROM sign_runs WHERE uid = ?", {call.uid});
    if (!last.isNull() && last.asInt64() == dayNumber(m_server.clock, m_server.clock.now())) {
        data.set("signAward", Json{{"type", 0}});
        return;
    }
    data.set("signAward", Json{{"type", 1},
                               {"override", m_run["override"]},
                               {"signNum", signedDays(call.uid)},
                               {"prizelist", m_run["days"]}});
}

WebReply SignIn::sign(const WebCall& call) {
    const std::int64_t today = dayNumber(m_server.clock, m_server.clock.now());
    const int before = signedDays(call.uid);
    const Json& prize = m_run["days"][std::size_t(before)];
    // The day is part of the payment's key, so a second call today is refused here, before it can
    // add props or change the run.
    if (!m_server.wallet.payOnce(call.uid, prize["money"].asInt64(), "sign-in", "sign-in:" + std::to_string(today)))
        return WebReply::refusal("วันนี้คุณเซ็นชื่อไปแล้วค่ะ");
    if (prize["type"].asInt() == 2)
        m_server.bag.add(call.uid, Prop(prize["pnid"].asInt()), prize["props"].asInt());
    // A broken or finished run has before = 0 and so starts again at 1.
    m_server.db.run("INSERT OR REPLACE INTO sign_runs (uid, last_day, days) VALUES (?, ?, ?)",
                    {call.uid, today, before + 1});
    return WebReply::done();
}

} // namespace sandbox
