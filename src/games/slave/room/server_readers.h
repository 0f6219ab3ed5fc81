#pragma once

namespace core {
class Object;
}

namespace hall {
class SocketProcesser;
}

namespace slave {

/// The readers of everything that a four-seat Slave room accepts from the server, owned by `room` for its life, in a
/// file of their own so that a change to the room does not build them again.
hall::SocketProcesser& ownServerReaders(core::Object& room);

} // namespace slave
