/*
 * Holds the parts of one run and ties them to the engine. The constructor registers the Runtime as
 * the engine's client; its callbacks then fire animators, paint the tree, route touches or
 * dispatch events. Code elsewhere reaches the parts through runtime(), which relies on s_current,
 * so the order in which a run is built and ended matters.
 */
#include "core/runtime.h"

#include "base/log.h"
#include "core/anim_scheduler.h"
#include "core/bridges.h"
#include "core/dict.h"
#include "core/display.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/hit_test.h"
#include "core/painter.h"
#include "core/res.h"
#include "core/root_node.h"
#include "core/state_machine.h"
#include "core/system.h"
#include "core/touch_router.h"
#include "engine/engine.h"

namespace core {

namespace {

constinit Runtime* s_current = nullptr;

/// A run often ends because of a fault, and what the fault left half done must not stop the rest from ending.
template <class Action>
void windUp(Action action) {
    try {
        action();
    } catch (const std::exception& fault) {
        base::log::error("while ending the run: {}", fault.what());
    }
}

} // namespace

// Bridges, root and states are optional so that the constructor can build them after s_current is
// set.
struct Runtime::Parts {
    Display display;
    std::optional<Bridges> bridges{};
    Switches switches{};
    ResContext resources{};
    AnimScheduler animators{};
    EventDispatcher events{};
    TouchRouter touches{};
    // Held by value, so that a dtor() that runs as the run ends can still reach them, alive or not.
    std::optional<RootNode> root{};
    Object owner{};
    std::optional<StateMachine> states{};
};

Runtime::Runtime(engine::Engine& engine) : m_engine(engine), m_parts(new Parts{Display(engine.screen())}) {
    // Throwing before s_current changes leaves the run under way as the current one.
    if (s_current)
        throw std::logic_error("the last run has not ended");
    s_current = this;
    m_parts->bridges.emplace(engine.io(), [this] { onNativeAnswer(); });
    m_parts->root.emplace();
    m_parts->states.emplace();
    // Comes last, so that the engine gets no client that is half built.
    m_engine.setClient(this);
}

Runtime::~Runtime() {
    // The engine lets go first, so no callback arrives while the parts are being ended.
    m_engine.setClient(nullptr);
    windUp([this] { states().destroy(); });
    windUp([this] { owner().destroy(); });
    windUp([this] { root().destroy(); });
    collectGarbage();
    m_parts->bridges.reset();
    animators().destroyAll();
    collectGarbage();
    // Stays set until here, because the code that runs while objects are destroyed may still call
    // runtime().
    s_current = nullptr;
}

Millis Runtime::now() const {
    return m_engine.now();
}

Object& Runtime::owner() {
    return m_parts->owner;
}

RootNode& Runtime::root() {
    return *m_parts->root;
}

EventDispatcher& Runtime::events() {
    return m_parts->events;
}

StateMachine& Runtime::states() {
    return *m_parts->states;
}

AnimScheduler& Runtime::animators() {
    return m_parts->animators;
}

const Display& Runtime::display() const {
    return m_parts->display;
}

ResContext& Runtime::resources() {
    return m_parts->resources;
}

Switches& Runtime::switches() {
    return m_parts->switches;
}

void Runtime::onFrame() {
    // Animators go first, so objects they destroy can be collected in the same frame, after the
    // callbacks have returned.
    animators().fireUntil(now());
    collectGarbage();
}

void Runtime::onPaint(engine::Renderer& renderer) {
    const float scale = display().layoutScale;
    paintTree(root(), renderer, {.transform = Affine::scaling({scale, scale})});
}

void Runtime::onTouch(FingerAction action, Vec2 position) {
    // Undoes the scale that onPaint() applies: at scale 2, a touch at (300, 200) means the point
    // (150, 100) of the scene.
    const Vec2 point = position / display().layoutScale;
    // The raw event carries the unscaled position and goes out before the touch is routed. The
    // extra hit test is made just when the switch is on.
    if (switches().eventTouchRaw)
        events().dispatch(Event::RawTouch{action, position, hitTest(point).touched});
    m_parts->touches.route(action, point, now());
}

void Runtime::onBack() {
    events().dispatch(Event::Back{});
}

void Runtime::onKeyDown(int code) {
    events().dispatch(Event::KeyDown{code});
}

void Runtime::onWindowFocusChanged() {
    events().dispatch(Event::Call{});
}

void Runtime::onPause() {
    if (switches().eventPause)
        events().dispatch(Event::Pause{});
}

void Runtime::onResume() {
    if (switches().eventResume)
        events().dispatch(Event::Resume{});
}

void Runtime::onNativeAnswer() {
    events().dispatch(Event::NativeAnswer{});
}

void Runtime::onSystemTimer() {
    // Marks a missing Id, so a timer numbered -1 would raise no event.
    constexpr int kNoTimer = -1;
    if (const int id = Dict("SystemTimer").getInt("Id", kNoTimer); id != kNoTimer)
        events().dispatch(Event::Timeout{id});
}

// Throws instead of returning nothing; code that may run outside a run asks hasRuntime() first.
Runtime& runtime() {
    if (!s_current)
        throw std::logic_error("the kernel is not running");
    return *s_current;
}

bool hasRuntime() {
    return s_current != nullptr;
}

EventDispatcher& EventDispatcher::getInstance() {
    return runtime().events();
}

StateMachine& StateMachine::getInstance() {
    return runtime().states();
}

} // namespace core
