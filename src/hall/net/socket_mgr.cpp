#include "hall/net/socket_mgr.h"

#include "base/log.h"
#include "core/events.h"
#include "core/runtime.h"
#include "core/system.h"
#include "hall/data/user_data.h"
#include "hall/net/common_php_processer.h"
#include "hall/net/common_processer.h"
#include "hall/net/messages.h"
#include "hall/net/php_manager.h"
#include "hall/net/reconnect_notice.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "wire/hall_packets.h"

namespace hall {
namespace {

constexpr int kNetEndian = 1;
constexpr int kReconnectAttempts = 5;
constexpr base::Millis kReconnectPeriod = 3s;

// A server that restarts is back in a moment, one that is down for longer need not be asked ten times a second.
constexpr base::Millis kFirstRetryPause = 500ms;
constexpr base::Millis kLongestRetryPause = 4s;

base::Millis ticks() {
    return core::runtime().engine().clock().ticks();
}

/// The wall's time of day to the millisecond, so that the client's lines line up with the server's start.
std::string moment() {
    const base::Clock& clock = core::runtime().engine().clock();
    return fmt::format("{}.{:03}", clock.format("%H:%M:%S"), clock.sinceEpoch().count() % 1000);
}

long long since(base::Millis start) {
    return static_cast<long long>((ticks() - start).count());
}

} // namespace

SocketMgr::SocketMgr()
    : GameSocket(settings().socketName, core::PROTOCOL_TYPE_QE, kNetEndian),
      m_retryPause(kFirstRetryPause),
      m_notice(own<ReconnectNotice>([this] { tryAgainNow(); })) {
    // Made before any screen, so that it fills the models before a screen hears the same web answer.
    own<CommonPhpProcesser>();
    addCommonSocketProcesser(own<CommonProcesser>());
    setHeartBeatCmd(wire::Command::HeatBeatReq);
    core::System::setEventTouchRawEnable(true);
    // A touch hurries the attempts on while the hall needs its socket; one closed on purpose stays closed.
    core::listen<core::Event::RawTouch>(*this, [this] {
        if (m_needed)
            tryReconnect();
    });
    core::listen<message::loginserver>(*this,
                                       [this](const message::loginserver& login) { onHallLogin(login.isInTable > 0); });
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
    m_needed = false;
    m_retryTimer.reset();
    m_notice.over();
    closeForAnotherAttempt();
}

void SocketMgr::tryReconnect() {
    m_needed = true;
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
    if (m_lostAt)
        base::log::info("{} The hall's connection is back, {} ms after it was lost", moment(), since(*m_lostAt));
    endAttempts(false);
    m_retryTimer.reset();
    app().onSocketConnected();
}

// The engine's socket opens a lost connection again by itself first; the hall tries again once that fails.
void SocketMgr::noteLost() {
    if (!m_needed || m_lostAt)
        return;
    m_lostAt = ticks();
    m_tableSince.reset();
    base::log::info("{} The hall's connection is lost; it is tried again", moment());
}

void SocketMgr::onSocketReconnecting() {
    noteLost();
    GameSocket::onSocketReconnecting();
    endAttempts(true);
}

void SocketMgr::onSocketConnectFailed() {
    noteLost();
    GameSocket::onSocketConnectFailed();
    endAttempts(false);
    tryAgainLater();
}

void SocketMgr::onSocketClosed() {
    noteLost();
    GameSocket::onSocketClosed();
    endAttempts(false);
    tryAgainLater();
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
    closeForAnotherAttempt();
    openSocket();
}

void SocketMgr::closeForAnotherAttempt() {
    GameSocket::closeSocketSync();
    m_isSocketOpening = false;
}

// The pause grows only until the hall logs in again, so a server that takes the connection and then refuses the login
// is not asked at once, over and over.
void SocketMgr::tryAgainLater() {
    if (!m_needed || m_retryTimer)
        return;
    m_notice.trying();
    m_retryTimer = after(m_retryPause, [this] {
        if (isSocketClosed())
            reopen();
    });
    m_retryPause = std::min(2 * m_retryPause, kLongestRetryPause);
}

void SocketMgr::tryAgainNow() {
    m_retryTimer.reset();
    m_retryPause = kFirstRetryPause;
    tryReconnect();
    m_notice.trying();
}

void SocketMgr::noteTableBack(std::string_view game) {
    if (!m_tableSince)
        return;
    base::log::info("{} The {} table's snapshot came back, {} ms after the connection was lost", moment(), game,
                    since(*m_tableSince));
    m_tableSince.reset();
}

void SocketMgr::onHallLogin(bool atATable) {
    if (m_lostAt) {
        base::log::info("{} The hall logged in again, {} ms after its connection was lost", moment(), since(*m_lostAt));
        m_tableSince = atATable ? m_lostAt : std::nullopt;
        m_lostAt.reset();
    }
    // However it was opened, by a login or on coming back to the app, the hall needs it from now on.
    m_needed = true;
    m_retryPause = kFirstRetryPause;
    m_notice.over();
}

void sendHallLogin() {
    const PhpManager& device = phpManager();
    GameSocketMgr().sendMsg(wire::LoginServerReq{.uid = MyUserData().getId(),
                                                 .game = static_cast<wire::Short>(device.gameId()),
                                                 .versionCode = device.getVersionCode(),
                                                 .deviceId = device.getDevice_id()});
}

} // namespace hall
