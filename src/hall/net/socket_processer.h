#pragma once

#include "core/event_dispatcher.h"
#include "wire/fields.h"
#include "wire/packet.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace hall {

/// Says what the command numbers of a protocol mean. Each packet that it accepts is read and then dispatched as an
/// event of its own type. Games use the same numbers for different things, so a room adds one for its own life:
///
///     GameSocketMgr().addCommonSocketProcesser(own<SocketProcesser>(dummy::ServerPackets{}));
class SocketProcesser : public core::Object {
public:
    SocketProcesser() = default;

    template <class... Packets>
    explicit SocketProcesser(wire::PacketList<Packets...>) {
        (accept<Packets>(), ...);
    }

    /// The handler runs before the packet's listeners hear of it.
    template <wire::Packet Packet>
    void accept(std::function<void(const Packet&)> handler = {}) {
        m_readers[Packet::kCommand] = [handler = std::move(handler)](wire::Reader& reader) {
            Packet packet{};
            reader(packet);
            if (reader.oversized())
                return;
            if (handler)
                handler(packet);
            core::dispatch(packet);
        };
    }

    /// False, and nothing is read, when the command is not one of this protocol.
    bool onReceivePacket(int command, wire::Reader& reader) const;

    /// Every command that it reads.
    std::vector<int> commands() const;

private:
    std::map<int, std::function<void(wire::Reader&)>> m_readers;
};

} // namespace hall
