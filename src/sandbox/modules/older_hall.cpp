#include "sandbox/modules/older_hall.h"

#include "base/log.h"
#include "base/utf8.h"
#include "base/zip.h"
#include "sandbox/modules/friends.h"
#include "sandbox/table/private_rooms.h"
#include "sandbox/web/multipart.h"

#include <algorithm>

namespace sandbox {

namespace {

// The crash-report service's answers.
constexpr int kDumpKept = 1001;
constexpr int kDumpRefused = 1004;

constexpr int kWaiting = 0;
constexpr int kPlaying = 1;

HttpResponse crashAnswer(int code) {
    return {HttpResponse::Ok, Json{{"code", code}}.dump()};
}

} // namespace

OlderHall::OlderHall(Server& server, Friends& friends, PrivateRooms& rooms)
    : m_server(server), m_friends(friends), m_rooms(rooms) {
    server.db.defineTables("CREATE TABLE IF NOT EXISTS real_names (uid INTEGER PRIMARY KEY, name TEXT, idcard TEXT)");
    server.web.on("Award.getLoginReward", std::bind_front(&OlderHall::loginReward, this));
    server.web.on("Account.realName", std::bind_front(&OlderHall::realName, this));
    server.web.on("Friends.friendRoomList", std::bind_front(&OlderHall::buddyRooms, this));
    server.web.on("Update.getUpdateInfo", std::bind_front(&OlderHall::updateInfo, this));
    server.web.on("Update.getUpdateAward", std::bind_front(&OlderHall::updateAward, this));
    server.http.add(kCrashReportPath, Service::Files, "crash-report",
                    [this](const HttpRequest& request) { return crashReport(request); });
    // The mahjong rooms' dialect voices: a list of their calls is enough to show that a pack arrived whole.
    for (const char* pack : {"gdmj", "shmj"}) {
        const std::string list = std::string(pack) + ": chi peng gang hu\n";
        if (!server.files.store(std::string("voice/") + pack + ".zip",
                                base::zip::pack({{std::string("audio/") + pack + "/voices.txt", list}})))
            base::log::warn("The voice pack {} cannot be kept, so it cannot be downloaded", pack);
    }
}

WebReply OlderHall::loginReward(const WebCall& call) {
    const std::string key = "login-reward:" + m_server.clock.format("%Y-%m-%d");
    if (!m_server.wallet.payOnce(call.uid, kLoginReward, "daily login", key))
        return WebReply::refusal("วันนี้รับรางวัลล็อกอินไปแล้วค่ะ", 2);
    return Json{{"money", m_server.money(call.uid)}, {"addMoney", kLoginReward}};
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

WebReply OlderHall::buddyRooms(const WebCall& call) {
    const std::vector<Uid> friends = m_friends.friendsOf(call.uid);
    Json list = Json::array();
    for (const int code : m_rooms.openCodes()) {
        const Table* table = m_rooms.tableOf(code);
        const std::vector<Uid> people = table ? table->members() : std::vector<Uid>{};
        const bool buddies = std::ranges::any_of(people, [&friends, &call](Uid uid) {
            return uid == call.uid || std::ranges::find(friends, uid) != friends.end();
        });
        if (!buddies)
            continue;
        Json users = Json::array();
        for (const Uid uid : people) {
            const std::optional<Account> account = m_server.accounts.find(uid);
            if (account)
                users.push(Json{{"msex", int(account->sex)}, {"icon", m_server.files.url(account->icon)}});
        }
        list.push(Json{{"gameid", table->room().gameId},
                       {"status", table->isBusy() ? kPlaying : kWaiting},
                       {"tid", code},
                       {"userCount", static_cast<int>(people.size())},
                       {"userList", users}});
    }
    return list;
}

// The version on offer is the one this desktop runs, so the reward for it may be claimed at once, and only once.
WebReply OlderHall::updateInfo(const WebCall& call) {
    const bool claimed = m_server.wallet.hasClaimed(call.uid, "app-update");
    return Json{{"update", 0},
                {"award", claimed ? 0 : 1},
                {"force", 0},
                {"mode", 0},
                {"umeng", 0},
                {"url", m_server.files.url("apk/wongphai.apk")},
                {"verstr", "1.2.1"},
                {"awardstr", "20,000 筹码"},
                {"title", "วงไพ่ เวอร์ชั่น 1.2.1"},
                {"desc", "ห้องเล่นกับเพื่อนแบบใหม่ โต๊ะไฮโลเจ้ามือ และแก้ไขปัญหาเล็กน้อย"}};
}

WebReply OlderHall::updateAward(const WebCall& call) {
    const bool paid = m_server.wallet.payOnce(call.uid, kUpdateReward, "app update", "app-update");
    return Json{{"status", paid ? 1 : 0}, {"money", m_server.money(call.uid)}};
}

HttpResponse OlderHall::crashReport(const HttpRequest& request) {
    const auto form = readMultipart(request.contentType, request.body);
    if (!form || !form->contains("dump") || !form->contains("appid") || form->at("dump").bytes.empty())
        return crashAnswer(kDumpRefused);
    m_dumps.push_back(form->at("appid").bytes);
    return crashAnswer(kDumpKept);
}

} // namespace sandbox
