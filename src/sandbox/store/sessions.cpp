#include "sandbox/store/sessions.h"

#include <utility>

namespace sandbox {

std::string Sessions::open(Uid uid, std::string deviceId) {
    constexpr std::size_t kKeyDigits = 32;
    m_newest = uid;
    return (m_sessions[uid] = {m_random.hex(kKeyDigits), std::move(deviceId)}).key;
}

std::optional<Uid> Sessions::playerOf(std::string_view key) const {
    for (const auto& [uid, session] : m_sessions) {
        if (session.key == key)
            return uid;
    }
    return {};
}

bool Sessions::isOnDevice(Uid uid, std::string_view deviceId) const {
    const auto found = m_sessions.find(uid);
    return found != m_sessions.end() && found->second.deviceId == deviceId;
}

} // namespace sandbox
