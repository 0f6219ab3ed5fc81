/*
 * Binds one named engine connection to one receiver. The constructor claims the name in
 * SocketRegistry and sets the protocol. Opening, closing and sending then pass that name to the
 * engine's sockets, and events come back through onSocketEvent to the receiver set by setEvent.
 */
#include "core/socket.h"

#include "core/bridge_state.h"
#include "core/engine_io.h"
#include "core/service.h"

namespace core {

Socket::Socket(std::string sockName, std::string_view sockHeader, int netEndian) : m_socketType(std::move(sockName)) {
    // The lookup adds an empty entry for a new name. The entry is weak, so it does not keep a
    // socket alive.
    Weak<Socket>& registered = service<SocketRegistry>().sockets[m_socketType];
    if (registered)
        throw std::logic_error("Already have a " + m_socketType + " socket");
    registered = *this;
    setProtocol(sockHeader, netEndian);
}

void Socket::setProtocol(std::string_view sockHeader, int netEndian) {
    printInfo("sockHeader = {}, netEndian = {}", sockHeader, netEndian);
    engineIo().sockets.setProtocol(m_socketType, sockHeader, netEndian);
}

void Socket::onSocketEvent(SocketEventType eventType, InPacket* packet) {
    printInfo("eventType = {}", static_cast<int>(eventType));
    m_receiver(eventType, packet);
}

bool Socket::open(const std::string& ip, int port) {
    return engineIo().sockets.open(m_socketType, ip, port);
}

void Socket::reconnect(int /*num*/, Millis /*interval*/) {}

void Socket::close(CloseMode mode) {
    engineIo().sockets.close(m_socketType, mode);
}

OutPacket Socket::writeBegin3(std::uint32_t cmd, int ver, int gameId) {
    // Both casts keep the low 16 bits: a version of 70000 is stored as 4464.
    return {.command = cmd, .version = static_cast<std::uint16_t>(ver), .gameId = static_cast<std::uint16_t>(gameId)};
}

bool Socket::writeEnd(const OutPacket& packet) {
    return engineIo().sockets.send(m_socketType, {packet.command, packet.version, packet.gameId, packet.body.body()});
}

bool Socket::writeBuffer(std::string_view bytes) {
    return engineIo().sockets.sendBytes(m_socketType, bytes);
}

} // namespace core
