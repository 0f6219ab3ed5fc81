#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "hall/net/socket_processer.h"

namespace hall {

/// The hall's own protocol: the login answer, the pushes and the server's retirement.
class CommonProcesser : public SocketProcesser {
public:
    CommonProcesser();

private:
    void onEntireBroadcastRsp(const base::Json& data);
    bool mayShowMarquee(const std::string& sender, const std::string& receiver);

    /// When a gift between two other players was last shown.
    base::UnixTime m_lastTime = 0;
};

} // namespace hall
