#pragma once

#include "core/socket.h"
#include "hall/net/socket_processer.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

/// A connection to a packet server: the chain of protocols that are spoken on it, and its heartbeat.
class GameSocket : public core::Object {
public:
    GameSocket(const std::string& sockName, std::string_view sockHeader, int netEndian);

    bool isSocketOpen() const { return m_isSocketOpen; }

    /// Does nothing while the socket is open.
    void openSocket(const std::string& ip, int port);

    /// Closed from now on; no event follows.
    virtual void closeSocketSync();

    /// Open until the closed event comes.
    void closeSocketAsync();

    template <wire::Packet Packet>
    void sendMsg(const Packet& packet) {
        core::OutPacket out = writeBegin(Packet::kCommand);
        out.body(packet);
        sendPacket(out);
    }

    /// Sends the header alone.
    void sendMsg(int command) { sendPacket(writeBegin(command)); }

    /// The newest processer is asked first. One leaves the chain when it is destroyed.
    void addCommonSocketProcesser(SocketProcesser& processer);
    void removeCommonSocketProcesser(SocketProcesser& processer);

    /// Every command that a processer of the chain reads, in order and once.
    std::vector<int> commands() const;

    /// A beat goes every two intervals, and some packet must follow it within one.
    void setHeartBeatInterval(base::Millis interval) { m_heartBeatInterval = interval; }
    void setHeartBeatCmd(int command) { m_heartBeatCmd = command; }
    void startHeartBeat();
    void stopHeartBeat();

    /// One beat now.
    void onHeartBeat();

protected:
    void dtor() override;

    virtual core::OutPacket writeBegin(int command) const = 0;
    virtual void sendPacket(const core::OutPacket& packet);

    virtual void onSocketConnected() { m_isSocketOpen = true; }
    virtual void onSocketReconnecting() { m_isSocketOpen = false; }
    virtual void onSocketConnectFailed() { m_isSocketOpen = false; }
    virtual void onSocketClosed() { m_isSocketOpen = false; }
    virtual void onTimeout() { m_isSocketOpen = false; }

private:
    void onSocketEvent(core::SocketEventType eventType, core::InPacket* packet);
    void onSocketServerPacket(core::InPacket& packet);

    core::Socket& m_socket;
    std::vector<core::Weak<SocketProcesser>> m_processers;
    bool m_isSocketOpen = false;
    base::Millis m_heartBeatInterval = 10s;
    std::optional<int> m_heartBeatCmd;
    core::Timer m_heartBeatAnim;
    core::Timer m_timeOutAnim;
};

} // namespace hall
