#pragma once

#include "sandbox/store/accounts.h"
#include "wire/fields.h"
#include "wire/packet.h"

#include <functional>
#include <map>
#include <string_view>

namespace sandbox {

/// Hands the packets of logged-in players to their handlers: `on<Discard>([this](Uid uid, const Discard& move) {...})`
class PacketRouter {
public:
    template <wire::Packet Packet>
    void on(std::function<void(Uid, const Packet&)> handler) {
        add(Packet::kCommand, [handler = std::move(handler)](Uid uid, std::string_view body) {
            handler(uid, wire::decode<Packet>(body));
        });
    }

    /// False when the command has no handler. A handler may destroy this router.
    bool route(Uid uid, int command, std::string_view body) const;

private:
    using Handler = std::function<void(Uid, std::string_view body)>;

    void add(int command, Handler handler);

    std::map<int, Handler> m_handlers;
};

} // namespace sandbox
