/*
 * Runs one packet connection: socket events update the open state through virtual hooks, and
 * received packets are offered to the chain of processers until one accepts. The heartbeat uses
 * two timers, one that sends beats and one that waits for a packet after each beat. Both are
 * dropped when the connection is closed from this side.
 */
#include "hall/net/game_socket.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace hall {

GameSocket::GameSocket(const std::string& sockName, std::string_view sockHeader, int netEndian)
    : m_socket(own<core::Socket>(sockName, sockHeader, netEndian)) {
    m_socket.setEvent({*this, std::bind_front(&GameSocket::onSocketEvent, this)});
}

void GameSocket::openSocket(const std::string& ip, int port) {
    if (!isSocketOpen())
        m_socket.open(ip, port);
}

void GameSocket::closeSocketSync() {
    stopHeartBeat();
    m_socket.close();
    // Cleared by hand, since no closed event will do it. The asynchronous close leaves the flag to
    // onSocketClosed.
    m_isSocketOpen = false;
}

void GameSocket::closeSocketAsync() {
    stopHeartBeat();
    m_socket.close(core::CloseMode::Async);
}

void GameSocket::addCommonSocketProcesser(SocketProcesser& processer) {
    // Destroyed processers leave empty weak references behind; they are swept out here, and the
    // walks over the chain skip those still present.
    std::erase(m_processers, nullptr);
    if (std::ranges::count(m_processers, core::Weak(processer)) == 0)
        m_processers.emplace(m_processers.begin(), processer);
}

void GameSocket::removeCommonSocketProcesser(SocketProcesser& processer) {
    std::erase(m_processers, core::Weak(processer));
}

void GameSocket::startHeartBeat() {
    if (!m_heartBeatCmd)
        return;
    stopHeartBeat();
    // With the default interval of 10 s, a beat goes every 20 s and its time-out falls 10 s later,
    // before the next beat is due.
    m_heartBeatAnim = every(2 * m_heartBeatInterval, [this] { onHeartBeat(); });
}

void GameSocket::stopHeartBeat() {
    m_timeOutAnim.reset();
    m_heartBeatAnim.reset();
}

void GameSocket::onHeartBeat() {
    if (!m_heartBeatCmd)
        return;
    m_socket.writeEnd(writeBegin(*m_heartBeatCmd));
    m_timeOutAnim = after(m_heartBeatInterval, [this] {
        // The timers are stopped before the hook runs, so an override of onTimeout may start the
        // heartbeat again without having it cancelled here.
        stopHeartBeat();
        onTimeout();
    });
}

std::vector<int> GameSocket::commands() const {
    // The set removes commands that several processers share and puts them in ascending order.
    std::set<int> commands;
    for (const auto& processer : m_processers) {
        if (processer)
            std::ranges::copy(processer->commands(), std::inserter(commands, commands.end()));
    }
    return {commands.begin(), commands.end()};
}

void GameSocket::dtor() {
    // The qualified name calls this class's own version, even if a derived class overrides the
    // close.
    GameSocket::closeSocketSync();
    Object::dtor();
}

void GameSocket::sendPacket(const core::OutPacket& packet) {
    m_socket.writeEnd(packet);
}

void GameSocket::onSocketEvent(core::SocketEventType eventType, core::InPacket* packet) {
    switch (eventType) {
    case core::kSocketConnected:
        return onSocketConnected();
    case core::kSocketReconnecting:
        return onSocketReconnecting();
    case core::kSocketConnectFailed:
        return onSocketConnectFailed();
    case core::kSocketRecvPacket:
        // The packet is dereferenced for this event alone; the other events don't touch the
        // pointer.
        return onSocketServerPacket(*packet);
    case core::kSocketUserClose:
        return onSocketClosed();
    case core::kSocketConnectivity:
        return;
    }
}

void GameSocket::onSocketServerPacket(core::InPacket& packet) {
    // Any packet is a sign of life, even one that nobody reads.
    m_timeOutAnim.reset();

    // A handler may change the chain, so the walk ends with the processer that accepts.
    const auto command = static_cast<int>(core::Socket::readBegin(packet));
    for (const auto& processer : m_processers) {
        if (processer && processer->onReceivePacket(command, packet.body))
            return;
    }
}

} // namespace hall
