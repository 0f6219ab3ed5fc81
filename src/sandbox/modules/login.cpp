#include "sandbox/modules/login.h"

#include "base/digest.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

} // namespace

Login::Login(Server& server) : m_server(server), m_newPlayer(server.catalogue("new_player")) {
    server.web.on(WebApi::kLogin, std::bind_front(&Login::logIn, this));
    server.web.on("PerInfo.getMoneyAfterPay", [&server](const WebCall& call) -> WebReply {
        return Json{{"money", server.money(call.uid)}};
    });
    server.http.add("/files/net_config.json", Service::Files, "files", [this](const HttpRequest&) {
        return HttpResponse{HttpResponse::Ok, netConfig().dump()};
    });
}

Json Login::userRecord(const Account& account) const {
    const Chips money = m_server.money(account.id);
    return {{"mid", account.id},
            {"sitemid", account.siteId},
            {"name", account.name},
            {"money", money},
            {"msex", account.sex},
            {"lid", account.loginType},
            {"level", account.level},
            {"exp", account.exp},
            {"micon", m_server.files.url(account.icon)},
            {"wintimes", account.wins},
            {"losetimes", account.losses},
            {"drawtimes", account.draws},
            {"regtime", account.registered},
            {"maxmoney", std::max(account.maxMoney, money)},
            {"maxwmoney", account.maxWin}};
}

WebReply Login::logIn(WebCall call) {
    const std::string member = call.param["sig_sitemid"].asText();
    if (member.empty())
        return WebReply::refusal("เข้าสู่ระบบไม่สำเร็จ กรุณาลองใหม่");

    std::string key = std::to_string(int(call.loginType)) + ':' + member;
    if (call.param.has("phoneno")) {
        if (!m_phoneLogin)
            return WebReply::refusal("เข้าสู่ระบบไม่สำเร็จ กรุณาลองใหม่");
        auto account = m_phoneLogin(call);
        if (const auto* refusal = std::get_if<WebReply>(&account))
            return *refusal;
        key = std::get<std::string>(account);
    }
    const auto known = m_server.accounts.findByKey(key);
    const Account account = known ? *known : createAccount(key, call);
    call.uid = account.id;

    Json data{{"sesskey", m_server.sessions.open(account.id, call.param["imei"].asText())},
              {"aUser", userRecord(account)},
              {"hallip", Json::array({std::string(kLoopback) + ':' + std::to_string(m_server.hall.port())})},
              {"isCreate", int(!known)},
              {"isFirst", int(m_server.wallet.claim(account.id, m_server.clock.format("login:%Y-%m-%d")))}};
    answering(call, data);
    return data;
}

Account Login::createAccount(const std::string& key, const WebCall& call) {
    const Json& fbUser = call.param["fbUser"];
    const Json& persona = m_server.random.pick(m_newPlayer["names"].items());
    Account account =
        m_server.accounts.create(key, {.loginType = call.loginType,
                                       .siteId = fbUser["sitemid"].asText(base::md5("site:" + key)),
                                       .name = fbUser["name"].asText(persona["name"].asText()),
                                       .sex = Sex(persona["msex"].asInt()),
                                       .icon = fbUser.isNull() ? persona["icon"].asText() : std::string()});
    m_server.wallet.pay(account.id, m_newPlayer["chips"].asInt64(), "new account");
    for (const Json& prop : m_newPlayer["props"].items())
        m_server.bag.add(account.id, Prop(prop["pnid"].asInt()), prop["count"].asInt());
    return account;
}

Json Login::netConfig() const {
    return {{"hall", Json::array({Json{{"ip", kLoopback}, {"port", m_server.hall.port()}}})},
            {"php", Json::array({Json{{"url", m_server.http.url("/web/")}}})}};
}

} // namespace sandbox
