/*
 * Answers the web calls about Facebook friends and pays chips for invitations and recalls. Each
 * payment goes through the wallet's payOnce under a key built from the friend's id, and that key
 * alone decides how often the friend pays. For a recall the client takes bots from recallable()
 * and hands their ids back to payRecalls(). The class keeps no state of its own beyond references
 * to the server and the bots.
 */
#include "sandbox/modules/facebook_friends.h"

#include <fmt/format.h>

namespace sandbox {

namespace {

/// Stand-ins for the app-scoped ids that Facebook gives the friends who play.
constexpr std::int64_t kFirstPlatformId = 200000000000000;

} // namespace

FacebookFriends::FacebookFriends(Server& server, Bots& bots) : m_server(server), m_bots(bots) {
    server.web.on("Friends.setInviteFriends", std::bind_front(&FacebookFriends::payInvitations, this));
    server.web.on("Friends.initOldFriendToPlayCfg", std::bind_front(&FacebookFriends::recallConfig, this));
    server.web.on("Friends.callOldFriendToPlayList", std::bind_front(&FacebookFriends::recallable, this));
    server.web.on("Friends.rewardCallOldFriend", std::bind_front(&FacebookFriends::payRecalls, this));
    server.web.on("Friends.diamondRewardStep", std::bind_front(&FacebookFriends::stages, this));
}

std::string FacebookFriends::today() const {
    return m_server.clock.format("%Y-%m-%d");
}

// The day is part of the key, so the same friend has a fresh key, and can pay again, once the
// clock's date changes.
std::string FacebookFriends::recallKey(Uid friendId) const {
    return fmt::format("fb-recall:{}:{}", today(), friendId);
}

WebReply FacebookFriends::payInvitations(const WebCall& call) {
    Chips paid = 0;
    for (const Json& id : call.param["arrFriends"].items()) {
        const std::string friendId = id.asText();
        // This key has no date, so an id pays once for good. Two new ids and a repeat of one of
        // them add 500 + 500 + 0 = 1,000.
        if (!friendId.empty() && m_server.wallet.payOnce(call.uid, kInviteReward, "Facebook invitation",
                                                         fmt::format("fb-invite:{}", friendId)))
            paid += kInviteReward;
    }
    // An empty list ends here too, since nothing was paid.
    if (paid == 0)
        return WebReply::refusal("เพื่อนเหล่านี้เคยได้รับคำเชิญแล้วค่ะ", 2);
    return Json{{"money", m_server.money(call.uid)}, {"addmoney", paid}};
}

WebReply FacebookFriends::recallConfig(const WebCall& /*call*/) const {
    return Json{{"perReward", kRecallReward}, {"msg", "เพื่อนกลับมาเล่นครบ 3 วัน รับเพิ่มอีก 5,000 ชิป"}};
}

WebReply FacebookFriends::recallable(const WebCall& call) {
    if (m_server.accounts.get(call.uid).loginType != LoginType::Facebook)
        return WebReply::refusal("เข้าสู่ระบบด้วย Facebook ก่อนนะคะ");
    Json list = Json::array();
    const std::vector<Uid>& bots = m_bots.all();
    for (std::size_t each = 0; each < std::min(kRecallable, bots.size()); ++each) {
        const Account bot = m_server.accounts.get(bots[each]);
        // For a bot with id 7 sitemid is "200000000000007" and mid is 7. It is mid that
        // payRecalls() can match, as it tests the ids against the bots' accounts.
        list.push({{"sitemid", fmt::format("{}", kFirstPlatformId + bot.id)},
                   {"name", bot.name},
                   {"micon", m_server.files.url(bot.icon)},
                   {"mid", bot.id}});
    }
    return list;
}

WebReply FacebookFriends::payRecalls(const WebCall& call) {
    Chips paid = 0;
    for (const Json& id : call.param["fids"].items()) {
        const auto friendId = id.toInt();
        // An id that does not read as a number, or is no bot's, is passed over and the rest still
        // count.
        if (friendId && m_bots.isBot(*friendId) &&
            m_server.wallet.payOnce(call.uid, kRecallReward, "Facebook recall", recallKey(*friendId)))
            paid += kRecallReward;
    }
    if (paid == 0)
        return WebReply::refusal("วันนี้ชวนเพื่อนเหล่านี้กลับมาแล้วค่ะ", 2);
    return Json{{"money", m_server.money(call.uid)}, {"addMoney", paid}};
}

WebReply FacebookFriends::stages(const WebCall& /*call*/) const {
    return Json::parse(R"([{"threshold": 3, "rewardtype": 1, "rewardNum": 5000},
                           {"threshold": 10, "rewardtype": 2, "rewardNum": 10},
                           {"threshold": 11, "rewardtype": 1, "rewardNum": 20000}])");
}

} // namespace sandbox
