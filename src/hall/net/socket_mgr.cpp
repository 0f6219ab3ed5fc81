#include "hall/net/socket_mgr.h"

#include "core/events.h"
#include "core/system.h"
#include "hall/data/user_data.h"
#include "hall/net/common_php_processer.h"
#include "hall/net/common_processer.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "wire/hall_packets.h"

namespace hall {
namespace {

constexpr int kNetEndian = 1;
constexpr int kReconnectAttempts = 5;
constexpr base::Millis kReconnectPeriod = 3s;

} // namespace

SocketMgr::SocketMgr() : GameSocket(settings().socketName, core::PROTOCOL_TYPE_QE, kNetEndian) {
    // Made before any screen, so that it fills the models before a screen hears the same web answer.
    own<CommonPhpProcesser>();
    addCommonSocketProcesser(own<CommonProcesser>());
    setHeartBeatCmd(wire::Command::HeatBeatReq);
    core::System::setEventTouchRawEnable(true);
    core::listen<core::Event::RawTouch>(*this, [this] { tryReconnect(); });
}

void SocketMgr::openSocket() {
    for (const HallAddress& address : MyUserData().getAddrList()) {
        const auto port = base::Json(address.port).toInt();
        if (address.ip.empty() || !port)
            continue;
        m_isSocketOpening = true;
        GameSocket::openSocket(address.ip, *port);
        return;
    }
}

void SocketMgr::closeSocketSync() {
    GameSocket::closeSocketSync();
    m_isSocketOpening = false;
}

void SocketMgr::tryReconnect() {
    const bool retries = core::System::getPlatform() != core::Platform::Android;
    if (retries && !isSocketOpen() && !m_reconnectTimer) {
        m_repeatCount = kReconnectAttempts;
        m_reconnectTimer = every(kReconnectPeriod, [this] { onReconnectTimer(); });
    }
    if (isSocketClosed())
        reopen();
}

core::OutPacket SocketMgr::writeBegin(int command) const {
    return core::Socket::writeBegin3(command, settings().protocolVersion, settings().protocolSubversion);
}

void SocketMgr::sendPacket(const core::OutPacket& packet) {
    if (isSocketOpen())
        GameSocket::sendPacket(packet);
    else
        app().onSocketSendError();
}

void SocketMgr::onSocketConnected() {
    GameSocket::onSocketConnected();
    endAttempts(false);
    app().onSocketConnected();
}

void SocketMgr::onSocketReconnecting() {
    GameSocket::onSocketReconnecting();
    endAttempts(true);
}

void SocketMgr::onSocketConnectFailed() {
    GameSocket::onSocketConnectFailed();
    endAttempts(false);
}

// The heartbeat goes on after a connection that the server ended, so its time-out brings the player back.
void SocketMgr::onSocketClosed() {
    GameSocket::onSocketClosed();
    endAttempts(false);
}

void SocketMgr::onTimeout() {
    GameSocket::onTimeout();
    app().onSocketTimeOut();
    core::dispatch(core::Event::ConnectTimeout{});
    tryReconnect();
}

void SocketMgr::endAttempts(bool stillOpening) {
    m_reconnectTimer.reset();
    m_isSocketOpening = stillOpening;
}

void SocketMgr::onReconnectTimer() {
    if (m_repeatCount-- > 0)
        reopen();
    else
        m_reconnectTimer.reset();
}

void SocketMgr::reopen() {
    closeSocketSync();
    openSocket();
}

void sendHallLogin() {
    const PhpManager& device = phpManager();
    GameSocketMgr().sendMsg(wire::LoginServerReq{.uid = MyUserData().getId(),
                                                 .game = static_cast<wire::Short>(device.gameId()),
                                                 .versionCode = device.getVersionCode(),
                                                 .deviceId = device.getDevice_id()});
}

} // namespace hall
