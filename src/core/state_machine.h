#pragma once

#include "core/callback.h"
#include "core/state.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace core {

using StateId = int;

/// Only the two slides have an animation of their own.
enum class StateStyle { NORMAL = 1, POPUP, FADE, TRANSLATE_TO, TRANSLATE_BACK };

/// The stack of screens. A change pauses the old state, loads the new one frame by frame, runs it, plays the style,
/// releases the old one and resumes the new one.
class StateMachine : public Object {
public:
    /// Makes the state of an id, from the bundle that its change hands over.
    using Factory = std::function<Owned<State>(const Bundle&)>;

    /// Animates a change and calls `done` when it is over. What it starts belongs to `owner`, which is destroyed when
    /// the change ends or another overtakes it.
    using StyleFunction = std::function<void(State& entered, State& left, Object& owner, std::function<void()> done)>;

    StateMachine();

    /// The machine of the running kernel.
    static StateMachine& getInstance();

    void registerState(StateId id, Factory factory);
    void registerStyle(StateStyle style, StyleFunction function);

    /// Hears the end of every change, just before the new state is resumed.
    void setOnChangeEnd(Callback<void(StateId, State&)> callback) { m_onChangeEnd = std::move(callback); }

    /// What the next change hands to its new state.
    void setBundleData(Bundle bundle) { m_bundle = std::move(bundle); }

    /// Makes the state the only one. A change to the top state does nothing.
    void changeState(StateId id, StateStyle style = StateStyle::NORMAL);

    /// Covers the top state, which is stopped, or stays paused under a popup state.
    void pushState(StateId id, StateStyle style = StateStyle::NORMAL, bool isPopupState = false);
    void popState(StateStyle style = StateStyle::NORMAL);

    /// Releases every state.
    void clear();

protected:
    void dtor() override;

private:
    struct Entry {
        StateId id = 0;
        Weak<State> state;
    };

    /// What becomes of a state that is left, once the change has ended.
    enum class Fate { Released, Stopped, Paused };

    struct Leaving {
        Weak<State> state;
        Fate fate = Fate::Released;
    };

    bool isTop(StateId id) const;
    bool check(StateId id);
    Entry takeOrMake(StateId id);
    void leaveTop(Fate fate);
    void startSwitch(StateStyle style);
    void loadTop(StateStyle style);
    void runTop(StateStyle style);
    void endSwitch();

    std::map<StateId, Factory> m_factories;
    std::map<StateStyle, StyleFunction> m_styles;
    std::vector<Entry> m_states;
    std::vector<Leaving> m_leaving;
    Scoped<Object> m_switch;
    Bundle m_bundle;
    Callback<void(StateId, State&)> m_onChangeEnd;
};

} // namespace core
