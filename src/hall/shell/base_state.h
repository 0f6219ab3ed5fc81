#pragma once

#include "core/callback.h"
#include "hall/shell/state_change.h"

#include <vector>

namespace hall {

/// The state of any screen: it builds its controller when it loads, passes each step on to it, and routes the back key.
class BaseState : public core::State {
public:
    explicit BaseState(StateChange::ControllerFactory makeController);

    BaseController* getController() const { return m_controller.get(); }

    bool load() override;
    void run() override;
    void resume(const core::Bundle& bundle) override;
    void pause() override;
    void stop() override;
    void unload() override;
    core::DrawingBase* screenRoot() override;

    /// The next back key runs this, before any popup or the controller is asked.
    void pushStateStack(core::Callback<void()> onBack);
    core::Callback<void()> popStateStack();

private:
    void onBack();
    void gobackLastState();

    StateChange::ControllerFactory m_makeController;
    core::Weak<BaseController> m_controller;
    core::Scoped<core::Object> m_backListener;
    std::vector<core::Callback<void()>> m_backStack;
};

} // namespace hall
