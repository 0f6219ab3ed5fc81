/*
 * Registers the readers that ServerPackets describes on a processer that the room itself owns.
 */
#include "games/slave/room/server_readers.h"

#include "games/slave/protocol/server_packets.h"
#include "hall/net/socket_processer.h"

namespace slave {

hall::SocketProcesser& ownServerReaders(core::Object& room) {
    return room.own<hall::SocketProcesser>(ServerPackets{});
}

} // namespace slave
