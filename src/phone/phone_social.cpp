#include "base/digest.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/io.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

#include <fmt/core.h>

namespace phone {

namespace {

constexpr int kFacebook = 1; // the login type
constexpr int kLoggedIn = 0;
constexpr int kLoginFailed = 1;
constexpr int kLoginCancelled = 2;
constexpr std::string_view kSimulatedName = "Facebook Sim";
constexpr int kSimulatedFriends = 60; // more than one page of the invitation list
constexpr std::int64_t kFirstFriendId = 100000000000000;
// As Facebook's own dialog words them on a Thai phone.
constexpr const char* kFailedText = "เข้าสู่ระบบด้วย Facebook ไม่สำเร็จ";
constexpr const char* kCancelledText = "ยกเลิกการเข้าสู่ระบบแล้ว";

} // namespace

void Phone::facebookLogin(const std::string& /*key*/, const base::Json& parameter) {
    const int type = parameter["loginType"].asInt(kFacebook);
    // The same simulated account on every login from this device, with a fresh access token each time.
    const std::string siteMid = "sim" + base::md5(m_engine.io().secrets.deviceId()).substr(0, 15);
    simulate({.service = Service::FacebookLogin, .name = std::string(kSimulatedName)},
             [this, type, siteMid](Outcome outcome) {
                 if (outcome != Outcome::Succeed) {
                     const bool cancelled = outcome == Outcome::Cancel;
                     answer("login", {{"type", type},
                                      {"status", cancelled ? kLoginCancelled : kLoginFailed},
                                      {"error", cancelled ? kCancelledText : kFailedText}});
                     return;
                 }
                 base::Random random(base::Random::freshSeed());
                 const std::string token = fmt::format("EAASim{:016x}{:016x}", random.next(), random.next());
                 base::log::keepSecret(token);
                 answer("login", {{"type", type},
                                  {"status", kLoggedIn},
                                  {"accessToken", token},
                                  {"siteMid", siteMid},
                                  {"name", kSimulatedName},
                                  {"tokenExpData", ""}});
             });
}

void Phone::facebookFriends(const std::string& /*key*/, const base::Json& /*parameter*/) {
    simulate({.service = Service::FacebookFriends, .count = kSimulatedFriends}, [this](Outcome outcome) {
        if (outcome != Outcome::Succeed) {
            answer(std::string(kGetFbFriend), {{"status", outcome == Outcome::Cancel ? 2 : 1}});
            return;
        }
        base::Json friends = base::Json::array();
        for (int one = 1; one <= kSimulatedFriends; ++one) {
            const std::string first = fmt::format("เพื่อน{}", one);
            // Numeric, as Facebook's app-scoped ids are: the invite answer is read by its runs of digits.
            friends.push({{"id", fmt::format("{}", kFirstFriendId + one)},
                          {"first_name", first},
                          {"name", first + " จำลอง"},
                          {"picture", {{"data", {{"url", ""}}}}}});
        }
        answer(std::string(kGetFbFriend), friends);
    });
}

void Phone::facebookInvite(const std::string& /*key*/, const base::Json& parameter) {
    const bool recall = parameter["action"].asText() == "recall";
    const std::string to = parameter["inviteToIds"].asText();
    const auto count = static_cast<int>(base::split(to, ",").size());
    simulate({.service = recall ? Service::FacebookRecall : Service::FacebookInvite, .count = count},
             [this, recall, to](Outcome outcome) {
                 // Facebook's request dialog says nothing when the player backs out or the request fails.
                 if (outcome != Outcome::Succeed)
                     return;
                 if (recall)
                     answer("sendRecalls", base::Json::object());
                 else
                     answer("sendInvites", {{"toIds", "[" + to + "]"}, {"to", to}});
             });
}

void Phone::share(const std::string& /*key*/, const base::Json& parameter) {
    const std::string from = parameter["from"].asText();
    simulate({.service = Service::Share, .name = parameter["name"].asText()}, [this, from](Outcome outcome) {
        const char* result = outcome == Outcome::Succeed ? "1" : outcome == Outcome::Cancel ? "0" : "-1";
        answer("shareResult", {{"shareData", result}, {"from", from}});
    });
}

void Phone::shareToMessenger(const std::string& /*key*/, const base::Json& parameter) {
    // Messenger takes the message and answers nothing; the friend who follows it arrives by the start link.
    simulate({.service = Service::Messenger, .name = parameter["nick"].asText()}, [](Outcome outcome) {
        base::log::info("phone: the Messenger message was {}", outcome == Outcome::Succeed ? "sent" : "not sent");
    });
}

void Phone::messengerExists(const std::string& key, const base::Json& /*parameter*/) {
    // The simulated Messenger is always installed; only Android asks.
    setResult(key, 1);
}

void Phone::pushClientId(const std::string& /*key*/, const base::Json& /*parameter*/) {
    // A push service keeps one id per installed app, so a second ask brings the same one.
    std::string token = m_app.device.pushToken;
    if (token.empty())
        token = "simpush:" + base::md5("push|" + m_engine.io().secrets.deviceId());
    answer("postClientId", {{"clientId", token}});
}

} // namespace phone
