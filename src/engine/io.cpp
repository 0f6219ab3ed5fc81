#include "engine/io.h"

namespace engine {

Io::Io(const base::Clock& clock, const std::string& profile, const std::string& data)
    : paths(profile, data),
      stores(paths.folder(Folder::Dict)),
      secrets(paths.folder(Folder::Dict)),
      sockets(clock),
      http(clock),
      httpPost(native, stores, http) {}

bool Io::poll() {
    // In this order a transfer's answer reaches the game in the poll that ends it.
    bool moved = sockets.poll();
    httpPost.watchAbortFlags();
    moved |= http.poll();
    moved |= native.poll();
    return moved;
}

bool Io::busy() const {
    return sockets.busy() || http.inFlight() > 0 || native.busy();
}

} // namespace engine
