#pragma once

#include "core/service.h"
#include "core/state_machine.h"

#include <optional>

namespace hall {

class BaseController;
class BaseState;

/// The game that is being entered puts its own screens into the last two.
enum class States { Load = 1, Lobby, GameLobby, GameRoom };

/// The hall's front to the state machine. It knows which state is on screen.
class StateChange : public core::Object {
public:
    using ControllerFactory = std::function<core::Owned<BaseController>(BaseState&)>;

    StateChange();

    /// From now on the state shows a `Controller(state, args...)`.
    template <class Controller, class... Args>
    static void setScreen(States id, Args... args) {
        setScreenFactory(id, [args...](BaseState& state) { return core::make<Controller>(state, args...); });
    }

    static void setScreenFactory(States id, ControllerFactory makeController);

    /// The screen that is left hears nothing more from here on; the new one is built on the next frame and resumed
    /// with the bundle. For the state on screen the bundle goes to dealBundleData() instead.
    static void changeState(States id, core::Bundle bundle = {}, core::StateStyle style = core::StateStyle::NORMAL);

    /// The state of the last change that has ended.
    static std::optional<States> currentState();
    static BaseController* currentController();

private:
    void stateChangeEnd(core::StateId id, core::State& state);

    std::optional<States> m_currentState;
    core::Weak<BaseState> m_currentStateRef;
};

} // namespace hall
