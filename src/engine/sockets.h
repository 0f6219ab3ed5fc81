#pragma once

#include "wire/fields.h"
#include "wire/frame.h"

#include <functional>
#include <memory>

namespace base {
class Clock;
}

namespace engine {

enum class SocketEvent {
    Connected = 1,
    Reconnecting, ///< Never raised here: the hall reconnects by itself.
    Connectivity, ///< Never raised here.
    ConnectFailed,
    RecvPacket,
    UserClose, ///< The connection has ended: by an asynchronous close, by the peer, or by a fault.
};

enum class CloseMode {
    Sync = -1, ///< No event of this connection follows.
    Async = 0, ///< UserClose follows at the next poll.
};

/// A received packet, valid during its event. Read the fields through `body`: a compressed string that is too large
/// then closes the connection.
struct InPacket {
    const wire::Frame& frame;
    wire::Reader body;
};

/// Named, non-blocking TCP connections that carry frames. Events are raised only inside poll().
class Sockets {
public:
    /// `packet` is null but for RecvPacket. The entry may open and close connections, its own too.
    using Entry = std::function<void(const std::string& name, SocketEvent event, InPacket* packet)>;

    explicit Sockets(const base::Clock& clock);
    ~Sockets();

    void setEntry(Entry entry);

    /// Only "QE" with byte-order flag 1 is spoken. Any other is refused with a log line, and the name cannot be opened.
    bool setProtocol(const std::string& name, std::string_view headerType, int netEndian);

    /// Starts connecting, in place of any connection of this name. Connected or ConnectFailed follows.
    bool open(const std::string& name, const std::string& host, int port);

    void close(const std::string& name, CloseMode mode = CloseMode::Sync);
    void closeAll();

    // Both are false, and harmless, unless the connection is made.
    bool send(const std::string& name, const wire::Frame& frame);
    bool sendBytes(const std::string& name, std::string_view bytes);

    /// True when anything moved.
    bool poll();

    /// Whether a connection is being made or has bytes that it could not send yet.
    bool busy() const;

    /// Whether an open connection has sent something and heard nothing since: an answer may be on its way.
    bool awaiting() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
