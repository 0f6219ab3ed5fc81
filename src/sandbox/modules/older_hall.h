#pragma once

#include "sandbox/server.h"

#include <string>
#include <vector>

namespace sandbox {

class Friends;
class PrivateRooms;

/// What the hall's older modules ask: the daily-login reward, the real-name form, the private rooms where the
/// player's friends are (the buddy rooms), and the crash-report service, which keeps the dumps that it is sent.
class OlderHall : public Module {
public:
    static constexpr Chips kLoginReward = 10'000;
    static constexpr const char* kCrashReportPath = "/crash/report3.php";
    static constexpr Chips kUpdateReward = 20'000;

    OlderHall(Server& server, Friends& friends, PrivateRooms& rooms);

    /// The application ids of the dumps kept, in order.
    const std::vector<std::string>& dumps() const { return m_dumps; }

private:
    WebReply loginReward(const WebCall& call);
    WebReply realName(const WebCall& call);
    WebReply buddyRooms(const WebCall& call);
    HttpResponse crashReport(const HttpRequest& request);
    WebReply updateInfo(const WebCall& call);
    WebReply updateAward(const WebCall& call);

    Server& m_server;
    Friends& m_friends;
    PrivateRooms& m_rooms;
    std::vector<std::string> m_dumps;
};

} // namespace sandbox
