#pragma once

namespace core {
class Object;
}

namespace hall {
class SocketProcesser;
}

namespace dummy {

/// The readers of everything that a Dummy room accepts from the server, owned by `room` for its life. Each packet's
/// field list becomes a reader here, in a file of its own, so that a change to the room does not build them again.
hall::SocketProcesser& ownServerReaders(core::Object& room);

} // namespace dummy
