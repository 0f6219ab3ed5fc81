#pragma once

#include "core/callback.h"
#include "engine/sockets.h"

namespace core {

using engine::CloseMode;
using engine::InPacket;
using SocketEventType = engine::SocketEvent;

inline constexpr auto kSocketConnected = SocketEventType::Connected;
inline constexpr auto kSocketReconnecting = SocketEventType::Reconnecting;
inline constexpr auto kSocketConnectivity = SocketEventType::Connectivity;
inline constexpr auto kSocketConnectFailed = SocketEventType::ConnectFailed;
inline constexpr auto kSocketRecvPacket = SocketEventType::RecvPacket;
inline constexpr auto kSocketUserClose = SocketEventType::UserClose;

// The engine speaks only "QE".
inline constexpr std::string_view PROTOCOL_TYPE_BUFFER = "BUFFER";
inline constexpr std::string_view PROTOCOL_TYPE_VT9 = "VT9";
inline constexpr std::string_view PROTOCOL_TYPE_VT14 = "VT14";
inline constexpr std::string_view PROTOCOL_TYPE_QE = "QE";
inline constexpr std::string_view PROTOCOL_TYPE_TEXAS = "TEXAS";
inline constexpr std::string_view PROTOCOL_TYPE_VOICE = "VOICE";
inline constexpr std::string_view PROTOCOL_TYPE_VT7 = "VT7";

/// A packet being written.
struct OutPacket {
    std::uint32_t command = 0;
    std::uint16_t version = 0;
    std::uint16_t gameId = 0;
    wire::Writer body;
};

/// One of the engine's named connections, and the one receiver of its events. Destroying it frees the name, and
/// leaves the connection as it is until the run ends.
///
///     OutPacket packet = Socket::writeBegin3(Login::kCommand, version, gameId);
///     packet.body(login);
///     socket.writeEnd(packet);
class Socket : public Object {
public:
    /// The packet is null but for kSocketRecvPacket.
    using Receiver = Callback<void(SocketEventType, InPacket*)>;

    /// Throws when a socket of this name lives.
    Socket(std::string sockName, std::string_view sockHeader, int netEndian);

    void setProtocol(std::string_view sockHeader, int netEndian);
    void setEvent(Receiver receiver) { m_receiver = std::move(receiver); }
    void onSocketEvent(SocketEventType eventType, InPacket* packet);

    /// Progress arrives later, as events.
    bool open(const std::string& ip, int port);

    /// Does nothing: whoever owns the socket decides when to open it again.
    void reconnect(int num, Millis interval);

    void close(CloseMode mode = CloseMode::Sync);

    /// `gameId` is the header's third value, which other servers take for a sub-version.
    static OutPacket writeBegin3(std::uint32_t cmd, int ver, int gameId = 0);
    static OutPacket writeBegin4(std::uint32_t cmd, int ver) { return writeBegin3(cmd, ver); }

    /// Sends the packet; false, and harmless, when the socket is not open.
    bool writeEnd(const OutPacket& packet);

    /// Raw bytes, outside any packet.
    bool writeBuffer(std::string_view bytes);

    /// The packet's command; its fields are read from `packet.body`.
    static std::uint32_t readBegin(const InPacket& packet) { return packet.frame.command; }

private:
    std::string m_socketType;
    Receiver m_receiver;
};

} // namespace core
