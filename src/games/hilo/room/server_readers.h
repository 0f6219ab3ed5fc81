#pragma once

namespace core {
class Object;
}

namespace hall {
class SocketProcesser;
}

namespace hilo {

/// The readers of everything that a nine-seat Hi-Lo room accepts from the server, owned by `room` for its life, in a
/// file of their own so that a change to the room does not build them again.
hall::SocketProcesser& ownServerReaders(core::Object& room);

/// The same for a banker-room table, whose bodies are longer and which hears the bank's own commands.
hall::SocketProcesser& ownDealerReaders(core::Object& room);

} // namespace hilo
