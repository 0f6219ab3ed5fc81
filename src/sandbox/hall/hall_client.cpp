/*
 * Carries frames over one connection and applies the faults to outgoing ones. Incoming bytes go
 * from poll() through the splitter to nextFrame(); outgoing bodies pass the garbling, then the
 * hold queue, then transmit(), which counts down to a planned close.
 */
#include "sandbox/hall/hall_client.h"

#include <utility>

namespace sandbox {
namespace {

constexpr std::uint16_t kProtocolVersion = 1;
constexpr std::uint16_t kProtocolSubversion = 1;

/// Half as long and with every bit turned. The frame around it stays sound, so the connection lives on.
std::string garbled(std::string body) {
    // A body of 5 bytes becomes 2 inverted ones.
    body.resize(body.size() / 2);
    for (char& byte : body)
        byte = static_cast<char>(~byte);
    return body;
}

} // namespace

HallClient::HallClient(std::unique_ptr<TcpConnection> link, Timers& timers)
    : m_link(std::move(link)), m_timers(timers) {}

bool HallClient::poll() {
    const bool sent = m_link->flush();
    const std::string bytes = m_link->receive();
    m_splitter.feed(bytes);
    return sent || !bytes.empty();
}

std::optional<wire::Frame> HallClient::nextFrame() {
    auto frame = isOpen() ? m_splitter.next() : std::nullopt;
    // Checked after next(), so a frame beyond the splitter's limit ends the connection.
    if (m_splitter.oversized())
        close();
    return frame;
}

void HallClient::send(int command, std::string body) {
    // The exchange clears the flag, so one request spoils one packet.
    if (std::exchange(m_garbleNext, false))
        body = garbled(std::move(body));
    wire::Frame frame{static_cast<std::uint32_t>(command), kProtocolVersion, kProtocolSubversion, std::move(body)};
    if (m_held)
        m_held->push_back(std::move(frame));
    else
        transmit(frame);
}

void HallClient::hold(Millis delay) {
    // A hold put on during another keeps the frames already queued.
    if (!m_held)
        m_held.emplace();
    m_holding = m_timers.after(delay, [this] {
        for (const wire::Frame& frame : *m_held)
            transmit(frame);
        m_held.reset();
    });
}

void HallClient::closeAfter(int packets) {
    m_packetsLeft = packets;
    if (packets <= 0)
        close();
}

void HallClient::transmit(const wire::Frame& frame) {
    m_link->send(wire::encodeFrame(frame));
    // Held frames count when they go out, not when they are queued. With 2 left, the first packet
    // leaves 1 and the second closes.
    if (m_packetsLeft)
        closeAfter(*m_packetsLeft - 1);
}

} // namespace sandbox
