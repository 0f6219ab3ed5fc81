#pragma once

#include "core/object.h"
#include "engine/client.h"

#include <memory>

namespace engine {
class Engine;
}

namespace core {

class AnimScheduler;
class EventDispatcher;
class RootNode;
class StateMachine;
struct Display;
struct ResContext;
struct Switches;

/// One run of the kernel over an engine: the drawing tree, the animators, the events and the states.
///
/// It is the engine's client while it lives, and there is one at a time. Everything that it holds ends with it, so a
/// restart builds a new one: between frames, never from inside a callback.
class Runtime : public engine::Client {
public:
    explicit Runtime(engine::Engine& engine);
    ~Runtime() override;

    engine::Engine& engine() const { return m_engine; }

    /// The time of the current frame.
    Millis now() const;

    /// An owner for what should last as long as the run.
    Object& owner();

    RootNode& root();
    EventDispatcher& events();
    StateMachine& states();
    AnimScheduler& animators();
    const Display& display() const;
    ResContext& resources();
    Switches& switches();

    /// Reports the animators that are due, then frees what was destroyed.
    void onFrame() override;
    void onPaint(engine::Renderer& renderer) override;

    // The system's events. Each ends in a dispatch, which the native bridge may claim.
    void onTouch(engine::FingerAction action, engine::Vec2 position) override;
    void onBack() override;
    void onKeyDown(int code) override;
    void onWindowFocusChanged() override;
    void onPause() override;
    void onResume() override;
    void onNativeAnswer();

    /// The timer's id waits in the store "SystemTimer".
    void onSystemTimer();

private:
    struct Parts;

    engine::Engine& m_engine;
    std::unique_ptr<Parts> m_parts;
};

/// The run in progress. Asking when there is none is a programming fault, and throws.
Runtime& runtime();

bool hasRuntime();

} // namespace core
