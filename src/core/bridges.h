#pragma once

#include "core/service.h"

namespace engine {
struct Io;
}

namespace core {

/// What one run keeps for Socket, Http, JLog and GameString, and its ties to the engine's network and native layer.
/// The Runtime holds one. When it ends, the run's connections are closed and its unanswered requests dropped.
class Bridges {
public:
    /// `onNativeAnswer` runs for each answer that the native layer leaves for the native bridge.
    Bridges(engine::Io& io, std::function<void()> onNativeAnswer);
    ~Bridges();

private:
    engine::Io& m_io;
    ServiceList m_services;
};

} // namespace core
