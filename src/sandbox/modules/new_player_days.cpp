#include "sandbox/modules/new_player_days.h"

#include "sandbox/kit/days.h"
#include "sandbox/store/bag.h"

#include <fmt/core.h>

namespace sandbox {

namespace {

std::string withCommas(Chips chips) {
    std::string digits = std::to_string(chips);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

} // namespace

NewPlayerDays::NewPlayerDays(Server& server, Login& login)
    : m_server(server), m_days(server.catalogue("new_player")["days"]) {
    login.answering.add([this](const WebCall& call, Json& data) { offer(call, data); });
    server.web.on("Award.upRegisterAward", std::bind_front(&NewPlayerDays::take, this));
    server.console.addSwitch("new-player", m_offered);
}

int NewPlayerDays::dayOf(const Account& account) const {
    const auto& clock = m_server.clock;
    return int(dayNumber(clock, clock.now()) - dayNumber(clock, account.registered)) + 1;
}

void NewPlayerDays::offer(const WebCall& call, Json& data) const {
    const int today = dayOf(m_server.accounts.get(call.uid));
    if (!m_offered || today > kDays || m_server.wallet.hasClaimed(call.uid, keyOf(today))) {
        data.set("registerAward", Json{{"type", 0}});
        return;
    }
    Json awards = Json::object();
    Json props = Json::object();
    for (int day = 1; day <= kDays; ++day) {
        const Json& reward = m_days[std::size_t(day - 1)];
        awards.set(std::to_string(day), withCommas(reward["money"].asInt64()) + " ชิป");
        const int faces = reward["face"].asInt();
        props.set(std::to_string(day), faces > 0 ? fmt::format("ไอเทมโต้ตอบ {} ชิ้น", faces) : "");
    }
    data.set("registerAward", Json{{"type", 1},
                                   {"days", today},
                                   {"addmoney", m_days[std::size_t(today - 1)]["money"]},
                                   {"awardList", awards},
                                   {"propList", props}});
}

WebReply NewPlayerDays::take(const WebCall& call) {
    const int today = dayOf(m_server.accounts.get(call.uid));
    if (today > kDays)
        return WebReply::refusal("รางวัลผู้เล่นใหม่หมดเวลาแล้วค่ะ");
    const Json& reward = m_days[std::size_t(today - 1)];
    const Chips chips = reward["money"].asInt64();
    if (!m_server.wallet.payOnce(call.uid, chips, "new player", keyOf(today)))
        return WebReply::refusal("วันนี้คุณรับรางวัลไปแล้วค่ะ");
    Json data{{"addmoney", chips}, {"money", m_server.money(call.uid)}};
    if (const int faces = reward["face"].asInt(); faces > 0) {
        m_server.bag.add(call.uid, Prop::Interactive, faces);
        data.set("props", Json{{"face", faces}});
    }
    return data;
}

} // namespace sandbox
