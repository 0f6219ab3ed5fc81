#pragma once

#include <concepts>

namespace wire {

/// A struct with fields() that knows its command number: `static constexpr int kCommand = 0x4007;`
template <class T>
concept Packet = requires {
    { T::kCommand } -> std::convertible_to<int>;
};

/// The packets that one side of a protocol sends: `using ServerPackets = PacketList<Dealt, Discarded>;`
template <Packet... Packets>
struct PacketList {};

/// A packet that is only its header: `using Knock = EmptyPacket<0x1041>;`
template <int Command>
struct EmptyPacket {
    static constexpr int kCommand = Command;

    void fields(auto&) {}
};

/// A shared body under a game's own number.
template <int Command, class Body>
struct Numbered : Body {
    static constexpr int kCommand = Command;
};

} // namespace wire
