/*
 * Lets players change their name and sex and read their records. Each change is validated first,
 * then made on a freshly read account that is saved whole, so the other fields keep their values.
 */
#include "sandbox/modules/profile.h"

#include "base/strings.h"

#include <algorithm>

namespace sandbox {

Profile::Profile(Server& server) : m_server(server) {
    server.web.on("PerInfo.updateUserName", std::bind_front(&Profile::rename, this));
    server.web.on("PerInfo.updateUserSex", std::bind_front(&Profile::changeSex, this));
    server.web.on("PerInfo.myGameInfo", std::bind_front(&Profile::gameInfo, this));
    server.web.on("Best.updateMemberBest", std::bind_front(&Profile::best, this));
}

// The records are the server's own, kept as hands are played: a client's claim only asks for them.
WebReply Profile::best(const WebCall& call) const {
    const Account account = m_server.accounts.get(call.uid);
    // A balance above the kept record is reported as the maximum, but not saved here: a record of
    // 8,000 and a balance of 9,500 give 9,500.
    return Json{{"maxmoney", std::max(account.maxMoney, m_server.wallet.balance(call.uid))},
                {"maxwmoney", account.maxWin}};
}

WebReply Profile::rename(const WebCall& call) {
    const std::string name = base::trim(call.param["name"].asText());
    // Measured after trimming, so blanks around the name don't count and a name of blanks alone is
    // refused.
    if (name.empty() || name.size() > kLongestName)
        return WebReply::refusal("ชื่อนี้ใช้ไม่ได้ค่ะ");
    Account account = m_server.accounts.get(call.uid);
    account.name = name;
    m_server.accounts.save(account);
    return WebReply::done();
}

WebReply Profile::changeSex(const WebCall& call) {
    const int sex = call.param["msex"].asInt();
    // Must come before the cast below, which would turn any number into a Sex.
    if (sex != static_cast<int>(Sex::Male) && sex != static_cast<int>(Sex::Female))
        return WebReply::refusal("ข้อมูลไม่ถูกต้องค่ะ");
    Account account = m_server.accounts.get(call.uid);
    account.sex = Sex(sex);
    m_server.accounts.save(account);
    return WebReply::done();
}

WebReply Profile::gameInfo(const WebCall& call) const {
    const Account account = m_server.accounts.get(call.uid);
    const int gameId = call.param["gameid"].asInt();
    // The accounts keep one record for all tables; Dummy is the game that is played here.
    const bool played = gameId == 1008;
    // For another game the wins, losses and best win are 0, since they were not made there. The
    // most money belongs to the account and not to a game, so it is given for each.
    return Json{{"gameid", gameId},
                {"wintimes", played ? account.wins : 0},
                {"losetimes", played ? account.losses : 0},
                {"maxmoney", account.maxMoney},
                {"maxwmoney", played ? account.maxWin : 0}};
}

} // namespace sandbox
