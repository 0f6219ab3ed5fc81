#pragma once

#include "base/files.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace support {

/// Polls, without stepping simulated time, until the condition holds. False when it never does.
inline bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (poll(); !condition(); poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// Connections of this machine to the port that the peer has closed and this end has not: the state CLOSE_WAIT.
inline int halfClosedTo(int port) {
    constexpr unsigned kCloseWait = 8;
    int count = 0;
    std::istringstream table(base::readFile("/proc/net/tcp").value_or(""));
    std::string line;
    std::getline(table, line);
    for (unsigned remotePort = 0, state = 0; std::getline(table, line);) {
        if (std::sscanf(line.c_str(), " %*d: %*x:%*x %*x:%x %x", &remotePort, &state) == 2 &&
            static_cast<int>(remotePort) == port && state == kCloseWait)
            ++count;
    }
    return count;
}

/// The far end of one real TCP connection at a time, worked by hand so that a test can make it misbehave.
class LoopbackPeer {
public:
    /// `poll` turns the code under test while the peer waits for it.
    explicit LoopbackPeer(std::function<void()> poll) : m_poll(std::move(poll)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(m_listener, generic, size) || ::listen(m_listener, 8) || ::getsockname(m_listener, generic, &size))
            throw std::runtime_error("cannot listen on the loopback interface");
        m_port = ntohs(address.sin_port);
    }

    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    ~LoopbackPeer() {
        hangUp();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    int descriptor() const { return m_connection; }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    /// Takes the next connection, in place of the last.
    void accept() {
        hangUp();
        waitFor([&] { return (m_connection = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
        const int on = 1;
        ::setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    /// Later attempts to connect are refused.
    void stopListening() { ::shutdown(m_listener, SHUT_RDWR); }

    void hangUp() {
        if (m_connection >= 0)
            ::close(m_connection);
        m_connection = -1;
        m_inbox.clear();
    }

    /// Sends without polling for as long as the system takes the bytes; gives up when the other side has gone.
    void send(std::string_view bytes) {
        const auto sendSome = [&] {
            const ssize_t sent = ::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            bytes.remove_prefix(sent > 0 ? static_cast<std::size_t>(sent) : 0);
            return bytes.empty() || (sent < 0 && errno != EAGAIN);
        };
        if (!sendSome())
            waitFor(sendSome);
    }

    std::string receive(std::size_t size) {
        waitFor([&] { return fill(), m_inbox.size() >= size; });
        const std::string bytes = m_inbox.substr(0, size);
        m_inbox.erase(0, size);
        return bytes;
    }

    void waitForHangUp() {
        waitFor([&] { return !fill(); });
    }

    /// Accepts a connection and gives the whole of its HTTP request.
    std::string takeRequest() {
        accept();
        waitFor([&] { return fill(), m_inbox.find("\r\n\r\n") != std::string::npos; });
        const std::string head = receive(m_inbox.find("\r\n\r\n") + 4);
        const auto length = head.find("Content-Length:");
        return head + receive(length == std::string::npos ? 0 : std::stoul(head.substr(head.find(':', length) + 1)));
    }

    void answer(int status, const std::string& body, const std::string& headers = {}) {
        send("HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

private:
    void waitFor(const std::function<bool()>& condition) {
        if (!pollUntil(m_poll, condition))
            throw std::runtime_error("the peer waited in vain");
    }

    /// False once the other side has hung up.
    bool fill() {
        char block[1 << 16];
        ssize_t size = 0;
        while ((size = ::recv(m_connection, block, sizeof block, 0)) > 0)
            m_inbox.append(block, static_cast<std::size_t>(size));
        return size < 0 && errno == EAGAIN;
    }

    std::function<void()> m_poll;
    int m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_connection = -1;
    int m_port = 0;
    std::string m_inbox;
};

} // namespace support
