#pragma once

#include "core/service.h"
#include "hall/net/game_socket.h"

namespace hall {

/// The one connection of the hall, on which the game rooms speak too. It logs in whenever it connects, and any touch
/// on the screen makes it try again when it is closed. A packet sent while it is not open is lost.
class SocketMgr : public GameSocket {
public:
    SocketMgr();

    bool isSocketOpening() const { return m_isSocketOpening; }
    bool isSocketClosed() const { return !isSocketOpen() && !m_isSocketOpening; }

    /// Connects to the first usable address of the login answer, if there is one.
    void openSocket();
    void closeSocketSync() override;
    void tryReconnect();

private:
    core::OutPacket writeBegin(int command) const override;
    void sendPacket(const core::OutPacket& packet) override;
    void onSocketConnected() override;
    void onSocketReconnecting() override;
    void onSocketConnectFailed() override;
    void onSocketClosed() override;
    void onTimeout() override;

    void endAttempts(bool stillOpening);
    void onReconnectTimer();
    void reopen();

    bool m_isSocketOpening = false;
    core::Timer m_reconnectTimer;
    int m_repeatCount = 0;
};

inline SocketMgr& GameSocketMgr() {
    return core::service<SocketMgr>();
}

/// What the hall says first on every connection.
void sendHallLogin();

} // namespace hall
