/*
 * Each call hands the room one set of packet readers; the caller gets a reference and must not
 * delete it.
 */
#include "games/hilo/room/server_readers.h"

#include "games/hilo/protocol/server_packets.h"
#include "hall/net/socket_processer.h"

namespace hilo {

hall::SocketProcesser& ownServerReaders(core::Object& room) {
    return room.own<hall::SocketProcesser>(ServerPackets{});
}

hall::SocketProcesser& ownDealerReaders(core::Object& room) {
    return room.own<hall::SocketProcesser>(DealerServerPackets{});
}

} // namespace hilo
