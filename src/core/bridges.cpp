#include "core/bridges.h"

#include "core/bridge_state.h"
#include "core/http_carrier.h"
#include "core/socket.h"
#include "engine/io.h"

namespace core {

Bridges::Bridges(engine::Io& io, std::function<void()> onNativeAnswer) : m_io(io) {
    DEBUG_MODE = false;
    m_services.add<StringTables>();
    m_services.add<JLogState>();
    m_services.add<HttpRequestNS>(io);
    auto& registry = m_services.add<SocketRegistry>();

    io.native.setEntry(engine::Native::kAnswerEntry, std::move(onNativeAnswer));
    io.sockets.setEntry([&registry](const std::string& name, SocketEventType eventType, InPacket* packet) {
        if (Socket* socket = registry.sockets[name].get())
            socket->onSocketEvent(eventType, packet);
    });
}

Bridges::~Bridges() {
    m_io.sockets.closeAll();
    m_io.sockets.setEntry(nullptr);
    m_io.native.setEntry(engine::Native::kAnswerEntry, nullptr);
    m_io.native.dropAnswers();
    DEBUG_MODE = false;
}

} // namespace core
