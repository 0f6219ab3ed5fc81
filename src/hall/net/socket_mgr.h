#pragma once

#include "core/service.h"
#include "hall/net/game_socket.h"

namespace hall {

class ReconnectNotice;

/// The one connection of the hall, on which the game rooms speak too. It logs in whenever it connects. From a
/// reconnect or a hall login until it is closed on purpose the hall needs it: a connection that fails or is lost is
/// tried again, soon at first and then every few seconds, and the player is told; a touch on the screen then tries
/// at once. A packet sent while it is not open is lost.
class SocketMgr : public GameSocket {
public:
    SocketMgr();

    bool isSocketOpening() const { return m_isSocketOpening; }
    bool isSocketClosed() const { return !isSocketOpen() && !m_isSocketOpening; }

    /// Connects to the first usable address of the login answer, if there is one.
    void openSocket();

    /// On purpose: nothing is tried again until the next tryReconnect().
    void closeSocketSync() override;
    void tryReconnect();

    /// A table's snapshot has come. The first one after the connection was lost is logged with its moment, so that
    /// the time the player waited for his table can be read off a live run.
    void noteTableBack(std::string_view game);

private:
    core::OutPacket writeBegin(int command) const override;
    void sendPacket(const core::OutPacket& packet) override;
    void onSocketConnected() override;
    void onSocketReconnecting() override;
    void onSocketConnectFailed() override;
    void onSocketClosed() override;
    void onTimeout() override;

    void noteLost();
    void endAttempts(bool stillOpening);
    void onReconnectTimer();
    void reopen();
    void closeForAnotherAttempt();
    void tryAgainLater();
    void tryAgainNow();
    void onHallLogin(bool atATable);

    bool m_isSocketOpening = false;
    core::Timer m_reconnectTimer;
    int m_repeatCount = 0;
    bool m_needed = false;
    core::Timer m_retryTimer;
    base::Millis m_retryPause;
    ReconnectNotice& m_notice;
    std::optional<base::Millis> m_lostAt;     ///< on the clock's ticks, while the hall has not logged in again
    std::optional<base::Millis> m_tableSince; ///< when the connection was lost, while a table's snapshot is awaited
};

inline SocketMgr& GameSocketMgr() {
    return core::service<SocketMgr>();
}

/// What the hall says first on every connection.
void sendHallLogin();

} // namespace hall
