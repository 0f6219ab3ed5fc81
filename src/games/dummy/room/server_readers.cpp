/*
 * Builds the room's packet readers from ServerPackets and makes the given room their owner.
 */
#include "games/dummy/room/server_readers.h"

#include "games/dummy/protocol/server_packets.h"
#include "hall/net/socket_processer.h"

namespace dummy {

hall::SocketProcesser& ownServerReaders(core::Object& room) {
    return room.own<hall::SocketProcesser>(ServerPackets{});
}

} // namespace dummy
