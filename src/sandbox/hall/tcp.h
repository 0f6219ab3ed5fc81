#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sandbox {

/// One accepted connection. Nothing blocks; destroying it closes it.
class TcpConnection {
public:
    struct Socket;

    explicit TcpConnection(std::unique_ptr<Socket> socket);
    ~TcpConnection();

    bool isOpen() const;

    /// What has arrived since the last call.
    std::string receive();

    /// What the system does not take at once waits for flush().
    void send(std::string_view bytes);

    /// Tells whether any waiting bytes went.
    bool flush();

    void close();

private:
    std::unique_ptr<Socket> m_socket;
    std::string m_unsent;
};

/// Listens on the loopback address.
class TcpListener {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit TcpListener(int port);
    ~TcpListener();

    int port() const;

    /// Null when nobody is waiting. A connection must not outlive its listener.
    std::unique_ptr<TcpConnection> accept();

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> m_acceptor;
};

} // namespace sandbox
