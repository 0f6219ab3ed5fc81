#pragma once

#include "sandbox/hall/tcp.h"
#include "sandbox/kit/timers.h"
#include "sandbox/store/accounts.h"
#include "wire/frame.h"

#include <optional>
#include <vector>

namespace sandbox {

/// One connection to the hall server, in frames, with the faults that can be put on what it is sent.
class HallClient {
public:
    HallClient(std::unique_ptr<TcpConnection> link, Timers& timers);

    /// 0 until the hall login.
    Uid uid = 0;

    bool isOpen() const { return m_link->isOpen(); }
    void close() { m_link->close(); }

    /// Moves bytes both ways, and tells whether there were any.
    bool poll();

    std::optional<wire::Frame> nextFrame();
    void send(int command, std::string body);

    /// Keeps back everything that is sent during the delay, and then lets it go in order.
    void hold(Millis delay);

    void garbleNext() { m_garbleNext = true; }

    /// Closes once so many more packets have been sent.
    void closeAfter(int packets);
    bool closesSoon() const { return m_packetsLeft.has_value(); }

private:
    void transmit(const wire::Frame& frame);

    std::unique_ptr<TcpConnection> m_link;
    Timers& m_timers;
    wire::FrameSplitter m_splitter;
    std::optional<std::vector<wire::Frame>> m_held;
    Lease m_holding;
    bool m_garbleNext = false;
    std::optional<int> m_packetsLeft;
};

} // namespace sandbox
