/*
 * Drives one controller through the state's life and decides who gets the back key. The key goes
 * to the newest pushed callback, then to the popups, then to the controller's onBack(). The
 * controller is held weakly and may vanish early, so each step checks it before passing the call
 * on.
 */
#include "hall/shell/base_state.h"

#include "core/event_dispatcher.h"
#include "core/events.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/window_manager.h"

namespace hall {

BaseState::BaseState(StateChange::ControllerFactory makeController) : m_makeController(std::move(makeController)) {}

bool BaseState::load() {
    State::load();
    // A controller may ask for another screen while it is built, which ends this state and so the controller too.
    m_controller = own(m_makeController(*this));
    return true;
}

void BaseState::run() {
    State::run();
    if (m_controller)
        m_controller->run();
}

void BaseState::resume(const core::Bundle& bundle) {
    State::resume(bundle);
    // Listening lasts only from resume() to pause(), so a state that is not active leaves the key
    // alone. Pushed callbacks survive a pause.
    m_backListener = core::listen<core::Event::Back>(*this, [this] { onBack(); });
    if (m_controller)
        m_controller->resume(bundle);
}

void BaseState::pause() {
    State::pause();
    m_backListener.reset();
    if (m_controller)
        m_controller->pause();
}

void BaseState::stop() {
    State::stop();
    if (m_controller)
        m_controller->stop();
}

void BaseState::unload() {
    State::unload();
    if (m_controller)
        m_controller->destroy();
}

core::DrawingBase* BaseState::screenRoot() {
    return m_controller.get();
}

void BaseState::pushStateStack(core::Callback<void()> onBack) {
    m_backStack.push_back(std::move(onBack));
}

// An empty stack gives an empty callback, which onBack() reads as nothing pushed.
core::Callback<void()> BaseState::popStateStack() {
    if (m_backStack.empty())
        return {};
    auto last = std::move(m_backStack.back());
    m_backStack.pop_back();
    return last;
}

void BaseState::onBack() {
    // The entry is off the stack before it runs, so a callback may push a new one for the next key
    // press.
    if (const auto pushed = popStateStack())
        pushed();
    else
        gobackLastState();
}

void BaseState::gobackLastState() {
    if (!windowManager().onKeyBack() && m_controller)
        m_controller->onBack();
}

} // namespace hall
