/*
 * Runs named TCP connections without holding up the caller, and turns what happens on them into
 * events. The work is driven by `poll`: asio's callbacks run first and raise no events themselves,
 * then `service` takes each connection in turn, announces that it is open, moves bytes, delivers
 * the whole frames and reports the end last. A name has to pass `setProtocol` before `open`
 * accepts it. Connections have shared owners, because a pending callback or a running event may
 * outlast their place in the map.
 */
#include "engine/sockets.h"

#include "base/clock.h"
#include "base/log.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

using asio::ip::tcp;

constexpr base::Millis kConnectTimeout = 10s;

// A peer that floods must not hold up the frame, and one that stops reading must not fill the memory.
constexpr std::size_t kMaxReadPerPoll = 2 * wire::kMaxBodySize;
constexpr std::size_t kMaxUnsent = 16 * wire::kMaxBodySize;

/// One attempt to reach a server, and the connection that comes of it. It raises no event itself.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Made means that the socket is connected but nobody has been told. `service` turns it into
    // Open just before the Connected event, and bytes move only from then on.
    enum class State { Connecting, Failed, Made, Open, Ended };

    Connection(asio::io_context& context, base::Millis deadline)
        : m_resolver(context), m_socket(context), m_deadline(deadline) {}

    State state() const { return m_state; }
    const std::string& reason() const { return m_reason; }
    // Still connecting, or holding bytes that the socket has not taken.
    bool busy() const { return m_state == State::Connecting || !m_unsent.empty(); }
    bool awaiting() const { return m_state == State::Open && m_awaiting; }
    wire::FrameSplitter& frames() { return m_frames; }
    void markOpen() { m_state = State::Open; }

    // Needs a shared pointer to own the connection already, so it cannot run from the constructor.
    // A bad address ends as Failed and is reported by a later poll, like any other failed attempt.
    void connect(const std::string& host, int port) {
        if (host.empty() || port <= 0 || !std::in_range<std::uint16_t>(port))
            return end("no such address");
        // A plain address needs no resolver thread, whose timing would differ from run to run.
        std::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric)
            return connectTo({tcp::endpoint(address, static_cast<std::uint16_t>(port))});
        // The callback keeps the connection alive until the lookup finishes. By then it may have
        // timed out or been closed, hence the look at the state.
        m_resolver.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto error, auto found) {
            if (error)
                self->end(error.message());
            else if (self->m_state == State::Connecting)
                self->connectTo({found.begin(), found.end()});
        });
    }

    // True means accepted, not delivered: what the socket does not take now waits for the next
    // poll. The limit is checked after the flush, so it counts only what the peer's side has held
    // back.
    bool send(std::string_view bytes) {
        if (m_state != State::Open)
            return false;
        m_unsent += bytes;
        m_awaiting = true;
        flush();
        if (m_unsent.size() > kMaxUnsent)
            end("the peer has stopped reading");
        return m_state == State::Open;
    }

    /// True when bytes moved.
    bool exchange(base::Millis now) {
        if (m_state == State::Connecting && now >= m_deadline)
            end("timed out");
        // Kept in a variable so that reading happens whether or not anything was sent.
        const bool sent = flush();
        return receive() || sent;
    }

    /// The frames that have come whole can still be taken.
    void end(std::string reason = {}) {
        // The first ending stands, and later ones change nothing.
        if (m_state == State::Failed || m_state == State::Ended)
            return;
        // Only an attempt that breaks off with a reason has failed. One that the caller closes
        // gives none and counts as Ended.
        m_state = m_state == State::Connecting && !reason.empty() ? State::Failed : State::Ended;
        m_reason = std::move(reason);
        m_unsent.clear();
        // Pending callbacks still arrive after this, with an error, and find a state that makes
        // them do nothing.
        m_resolver.cancel();
        std::error_code ignored;
        m_socket.close(ignored);
    }

    /// Nothing more is heard of the peer.
    void abandon(std::string reason = {}) {
        // One last try for the bytes still waiting, since `end` throws them away. The reason is
        // set afterwards because `end` keeps an earlier one, and with a reason would turn a
        // connecting attempt into Failed.
        flush();
        end();
        m_reason = std::move(reason);
        m_frames = {};
    }

private:
    void connectTo(const std::vector<tcp::endpoint>& endpoints) {
        // Tries the addresses in turn until one answers.
        asio::async_connect(m_socket, endpoints, [self = shared_from_this()](std::error_code error, const auto&) {
            self->onConnect(error);
        });
    }

    void onConnect(std::error_code error) {
        // The deadline or a close may have come first.
        if (m_state != State::Connecting)
            return;
        // Without no_delay a second small packet waits for the first one's acknowledgement.
        if (error || m_socket.non_blocking(true, error) || m_socket.set_option(tcp::no_delay(true), error))
            return end(error.message());
        m_state = State::Made;
    }

    bool flush() {
        const std::size_t before = m_unsent.size();
        std::error_code error;
        // Writes until the socket would block; the rest stays at the front of the buffer. Before
        // the connection is open the buffer is empty, since `send` refuses, so an unconnected
        // socket is never written to.
        while (!m_unsent.empty() && !error)
            m_unsent.erase(0, m_socket.write_some(asio::buffer(m_unsent), error));
        // The reading side reports a broken connection, after what the peer had sent last.
        if (error && error != asio::error::would_block)
            m_unsent.clear();
        return m_unsent.size() != before;
    }

    bool receive() {
        std::size_t received = 0;
        std::error_code error;
        // The limit is tested before each read, so a poll can pass it by less than one block.
        while (m_state == State::Open && !error && received < kMaxReadPerPoll) {
            const std::size_t size = m_socket.read_some(asio::buffer(m_block), error);
            m_frames.feed({m_block.data(), size});
            received += size;
        }
        if (received > 0)
            m_awaiting = false;
        // A peer that closes in the ordinary way leaves no reason, and so no warning in the log.
        // Frames fed before the end are still delivered, as `service` takes them out before it
        // reports.
        if (error && error != asio::error::would_block)
            end(error == asio::error::eof ? "" : error.message());
        return received > 0;
    }

    tcp::resolver m_resolver;
    tcp::socket m_socket;
    base::Millis m_deadline;
    State m_state = State::Connecting;
    std::string m_reason;
    std::string m_unsent;
    bool m_awaiting = false; ///< something was sent, and nothing has come since
    wire::FrameSplitter m_frames;
    std::array<char, 1 << 14> m_block{};
};

} // namespace

struct Sockets::Parts {
    explicit Parts(const base::Clock& clock) : clock(clock) {}

    Connection* find(const std::string& name) const {
        const auto found = connections.find(name);
        return found == connections.end() ? nullptr : found->second.get();
    }

    void raise(const std::string& name, SocketEvent event, InPacket* packet = nullptr) {
        moved = true;
        // Called through a copy, so that a handler may replace the entry while it runs.
        if (const Entry running = entry)
            running(name, event, packet);
    }

    void service(const std::string& name, Connection& connection) {
        if (connection.state() == Connection::State::Made) {
            connection.markOpen();
            raise(name, SocketEvent::Connected);
        }
        moved |= connection.exchange(clock.ticks());
        deliverPackets(name, connection);
        // A handler may have closed this connection or opened another under its name, and then
        // there is no end to report here.
        if (find(name) == &connection)
            reportEnd(name, connection);
    }

    void deliverPackets(const std::string& name, Connection& connection) {
        // The packet lives only as long as its event. A handler that closes the connection empties
        // the splitter, which ends the loop.
        while (const auto frame = connection.frames().next()) {
            InPacket packet{*frame, wire::Reader(frame->body)};
            raise(name, SocketEvent::RecvPacket, &packet);
            // Asked after the event, because the handler is what reads the body.
            if (packet.body.oversized())
                connection.abandon("a packet expands beyond 1 MiB");
        }
        if (connection.frames().oversized())
            connection.abandon("a packet is larger than 1 MiB");
    }

    void reportEnd(const std::string& name, const Connection& connection) {
        const bool failed = connection.state() == Connection::State::Failed;
        if (!failed && connection.state() != Connection::State::Ended)
            return;
        if (!connection.reason().empty())
            base::log::warn("Socket {} {}: {}", name, failed ? "cannot connect" : "closed", connection.reason());
        // Removed before the event, so that a handler can open the same name again without losing
        // the new connection. The copy in `poll` keeps the old one alive until then.
        connections.erase(name);
        raise(name, failed ? SocketEvent::ConnectFailed : SocketEvent::UserClose);
    }

    const base::Clock& clock;
    // Declared before the connections and so destroyed after them, as their sockets need it.
    asio::io_context context;
    Entry entry;
    std::set<std::string> speakingQe;
    std::map<std::string, std::shared_ptr<Connection>> connections;
    bool moved = false;
};

Sockets::Sockets(const base::Clock& clock) : m_parts(std::make_unique<Parts>(clock)) {}

Sockets::~Sockets() {
    closeAll();
}

void Sockets::setEntry(Entry entry) {
    m_parts->entry = std::move(entry);
}

bool Sockets::setProtocol(const std::string& name, std::string_view headerType, int netEndian) {
    if (headerType == "QE" && netEndian == 1) {
        m_parts->speakingQe.insert(name);
        return true;
    }
    base::log::error("Socket {}: header type {} with byte-order flag {} is not supported", name, headerType, netEndian);
    m_parts->speakingQe.erase(name);
    return false;
}

// Whatever held the name is closed first, even if the new attempt is then refused. True means only
// that an attempt has begun; its outcome comes as an event.
bool Sockets::open(const std::string& name, const std::string& host, int port) {
    close(name);
    if (!m_parts->speakingQe.contains(name)) {
        base::log::error("Socket {} cannot be opened without a supported header type", name);
        return false;
    }
    auto connection = std::make_shared<Connection>(m_parts->context, m_parts->clock.ticks() + kConnectTimeout);
    connection->connect(host, port);
    m_parts->connections[name] = std::move(connection);
    return true;
}

// With Sync the connection leaves the map at once and raises nothing. Otherwise it stays, already
// ended, for `poll` to report and remove.
void Sockets::close(const std::string& name, CloseMode mode) {
    if (Connection* connection = m_parts->find(name))
        connection->abandon();
    if (mode == CloseMode::Sync)
        m_parts->connections.erase(name);
}

void Sockets::closeAll() {
    // The map is emptied first, so no events follow.
    for (const auto& [name, connection] : std::exchange(m_parts->connections, {}))
        connection->abandon();
}

bool Sockets::send(const std::string& name, const wire::Frame& frame) {
    if (frame.body.size() > wire::kMaxBodySize) {
        base::log::error("Socket {}: command {:#x} is larger than 1 MiB, and is not sent", name, frame.command);
        return false;
    }
    return sendBytes(name, wire::encodeFrame(frame));
}

bool Sockets::sendBytes(const std::string& name, std::string_view bytes) {
    Connection* connection = m_parts->find(name);
    return connection && connection->send(bytes);
}

bool Sockets::poll() {
    // A context that has run out of work stays stopped, and would run no later callbacks without
    // this.
    m_parts->context.restart();
    m_parts->moved = m_parts->context.poll() > 0;
    // Over a copy, which keeps a connection alive while its own event closes or replaces it.
    for (const auto& [name, connection] : std::map(m_parts->connections))
        m_parts->service(name, *connection);
    return m_parts->moved;
}

bool Sockets::busy() const {
    return std::ranges::any_of(m_parts->connections, [](const auto& named) { return named.second->busy(); });
}

bool Sockets::awaiting() const {
    return std::ranges::any_of(m_parts->connections, [](const auto& named) { return named.second->awaiting(); });
}

} // namespace engine
