/*
 * Wraps non-blocking asio sockets for a caller that polls. Outgoing bytes collect in m_unsent and
 * leave in order through flush(), as far as the system takes them; receive() hands over what is
 * there. Errors other than would_block close the connection, so callers learn of a failure from
 * isOpen() and not from an exception. Only opening the listener throws.
 */
#include "sandbox/hall/tcp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <stdexcept>
#include <utility>

namespace sandbox {
namespace {

using asio::ip::tcp;

/// A client that has stopped reading is dropped, not buffered for without end.
constexpr std::size_t kMostUnsent = 4 << 20;

} // namespace

struct TcpConnection::Socket : tcp::socket {
    explicit Socket(tcp::socket socket) : tcp::socket(std::move(socket)) {}
};

TcpConnection::TcpConnection(std::unique_ptr<Socket> socket) : m_socket(std::move(socket)) {
    asio::error_code ignored;
    m_socket->non_blocking(true, ignored);
    m_socket->set_option(tcp::no_delay(true), ignored);
}

// Defined here, where Socket is a complete type, as unique_ptr needs that to delete it.
TcpConnection::~TcpConnection() = default;

bool TcpConnection::isOpen() const {
    return m_socket->is_open();
}

std::string TcpConnection::receive() {
    std::array<char, 16384> buffer;
    asio::error_code error;
    // Takes at most 16384 bytes a call; the rest waits in the system for the next one.
    const std::size_t size = m_socket->read_some(asio::buffer(buffer), error);
    // would_block just means that nothing has arrived. The end of the stream is an error too, so a
    // client that hangs up is closed here.
    if (error && error != asio::error::would_block)
        close();
    return {buffer.data(), size};
}

void TcpConnection::send(std::string_view bytes) {
    // New bytes go behind those still waiting, which keeps the stream in order.
    m_unsent += bytes;
    flush();
    // Measured after the flush, so the limit of 4 MiB applies to what the system did not take.
    if (m_unsent.size() > kMostUnsent)
        close();
}

bool TcpConnection::flush() {
    if (m_unsent.empty())
        return false;
    asio::error_code error;
    const std::size_t sent = m_socket->write_some(asio::buffer(m_unsent), error);
    m_unsent.erase(0, sent);
    if (error && error != asio::error::would_block)
        close();
    return sent > 0;
}

void TcpConnection::close() {
    asio::error_code ignored;
    m_socket->close(ignored);
    // With nothing left waiting, a later flush() returns at once and does not write to a closed
    // socket.
    m_unsent.clear();
}

struct TcpListener::Acceptor {
    explicit Acceptor(int port)
        : acceptor(context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}) {
        acceptor.non_blocking(true);
    }

    // Declared before the acceptor, which uses it: it is built first and destroyed last.
    asio::io_context context;
    tcp::acceptor acceptor;
};

TcpListener::TcpListener(int port) {
    try {
        m_acceptor = std::make_unique<Acceptor>(port);
    } catch (const asio::system_error& error) {
        throw std::runtime_error("the sandbox cannot listen on port " + std::to_string(port) + ": " + error.what());
    }
}

TcpListener::~TcpListener() = default;

int TcpListener::port() const {
    // Asks the socket itself, so the real number comes back when port 0 was requested.
    return m_acceptor->acceptor.local_endpoint().port();
}

std::unique_ptr<TcpConnection> TcpListener::accept() {
    asio::error_code error;
    tcp::socket socket = m_acceptor->acceptor.accept(error);
    if (error)
        return nullptr;
    return std::make_unique<TcpConnection>(std::make_unique<TcpConnection::Socket>(std::move(socket)));
}

} // namespace sandbox
