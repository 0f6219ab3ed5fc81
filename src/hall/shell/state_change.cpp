/*
 * Puts a typed front on the core state machine: it registers screen builders, passes change
 * requests on and records the state when a change ends. The static queries read that record
 * through the service, so until a change has ended they still tell the state before it.
 */
#include "hall/shell/state_change.h"

#include "hall/shell/base_controller.h"
#include "hall/shell/base_state.h"

namespace hall {

using core::StateMachine;

StateChange::StateChange() {
    StateMachine::getInstance().setOnChangeEnd(
        {*this, [this](core::StateId id, core::State& state) { stateChangeEnd(id, state); }});
}

void StateChange::setScreenFactory(States id, ControllerFactory makeController) {
    StateMachine::getInstance().registerState(static_cast<core::StateId>(id),
                                              [makeController = std::move(makeController)](const core::Bundle&) {
                                                  return core::make<BaseState>(makeController);
                                              });
}

void StateChange::changeState(States id, core::Bundle bundle, core::StateStyle style) {
    // The bundle is handed over here before the line below moves it away.
    if (BaseController* controller = currentController(); controller && currentState() == id)
        controller->dealBundleData(bundle);
    StateMachine::getInstance().setBundleData(std::move(bundle));
    StateMachine::getInstance().changeState(static_cast<core::StateId>(id), style);
}

std::optional<States> StateChange::currentState() {
    return core::service<StateChange>().m_currentState;
}

BaseController* StateChange::currentController() {
    const auto& state = core::service<StateChange>().m_currentStateRef;
    return state ? state->getController() : nullptr;
}

void StateChange::stateChangeEnd(core::StateId id, core::State& state) {
    m_currentState = static_cast<States>(id);
    // A state that is no BaseState leaves this null; currentController() then returns null
    // although currentState() has a value.
    m_currentStateRef = dynamic_cast<BaseState*>(&state);
}

} // namespace hall
