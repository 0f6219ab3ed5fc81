/*
 * Keeps the stack of screens and carries one change at a time through loading, running, animation
 * and end. changeState, pushState and popState put the old top in m_leaving with its fate, then
 * startSwitch leads through loadTop or straight to runTop, and on to endSwitch. m_switch owns the
 * work of the current step, so replacing it cuts that work off. After pausing, loading, running or
 * releasing a screen, a step checks that its own owner still lives, since the screen may have
 * begun another change.
 */
#include "core/state_machine.h"

#include "core/runtime.h"
#include "core/state_slide.h"
#include "engine/engine.h"

#include <algorithm>
#include <string>
#include <utility>

namespace core {

StateMachine::StateMachine() {
    registerStyle(StateStyle::TRANSLATE_TO, slideForward);
    registerStyle(StateStyle::TRANSLATE_BACK, slideBack);
}

void StateMachine::registerState(StateId id, Factory factory) {
    m_factories[id] = std::move(factory);
}

void StateMachine::registerStyle(StateStyle style, StyleFunction function) {
    m_styles[style] = std::move(function);
}

void StateMachine::changeState(StateId id, StateStyle style) {
    if (!check(id))
        return;
    // Taken out first, so that the loop below does not release it. With 1, 2 and 3 on the stack, a
    // change to 1 takes out 1, queues 3 to leave, releases 2 at once and keeps only 1.
    const Entry entered = takeOrMake(id);
    leaveTop(Fate::Released);
    for (const Entry& covered : std::exchange(m_states, {entered})) {
        if (covered.state)
            covered.state->release();
    }
    startSwitch(style);
}

void StateMachine::pushState(StateId id, StateStyle style, bool isPopupState) {
    if (!check(id))
        return;
    const Entry entered = takeOrMake(id);
    leaveTop(isPopupState ? Fate::Paused : Fate::Stopped);
    m_states.push_back(entered);
    startSwitch(style);
}

void StateMachine::popState(StateStyle style) {
    // The last screen has nothing beneath it to return to, so it stays.
    if (m_states.size() < 2)
        return;
    leaveTop(Fate::Released);
    startSwitch(style);
}

void StateMachine::clear() {
    // Ends the change in progress first, so that none of its steps runs on a stack being emptied.
    m_switch.reset();
    m_bundle.reset();
    for (const Leaving& leaving : std::exchange(m_leaving, {})) {
        if (leaving.state)
            leaving.state->release();
    }
    for (const Entry& entry : std::exchange(m_states, {})) {
        if (entry.state)
            entry.state->release();
    }
}

void StateMachine::dtor() {
    clear();
    Object::dtor();
}

bool StateMachine::isTop(StateId id) const {
    return !m_states.empty() && m_states.back().id == id;
}

/// Drops the states on top that never ran, and says whether a change to the id is still called for.
bool StateMachine::check(StateId id) {
    std::erase_if(m_states, [](const Entry& entry) { return !entry.state; });
    // A second request for the state that is being loaded leaves its loading alone.
    if (isTop(id))
        return false;
    if (!m_factories.contains(id))
        throw std::logic_error("no state has the id " + std::to_string(id));

    // Stops the overtaken change but keeps m_leaving: the screens it had not finished with are
    // dealt with when the new change ends.
    m_switch.reset();
    while (!m_states.empty() && m_states.back().state->getCurStatus() <= StateStatus::Loaded) {
        const Entry dropped = m_states.back();
        m_states.pop_back();
        dropped.state->release();
    }
    return true;
}

StateMachine::Entry StateMachine::takeOrMake(StateId id) {
    const auto found = std::ranges::find(m_states, id, &Entry::id);
    if (found == m_states.end())
        return {id, own(m_factories.at(id)(m_bundle))};

    // A state already on the stack moves to the top with its status intact, so one that has run is
    // not loaded again. It gets the bundle in resume(), not from the factory.
    Entry entry = *found;
    m_states.erase(found);
    return entry;
}

void StateMachine::leaveTop(Fate fate) {
    if (m_states.empty())
        return;
    m_leaving.push_back({m_states.back().state, fate});
    // A stopped or paused state stays on the stack beneath the new one; only a released one gives
    // up its place.
    if (fate == Fate::Released)
        m_states.pop_back();
}

void StateMachine::startSwitch(StateStyle style) {
    // The top state may be one that an overtaken change was leaving.
    const Weak<State> entered = m_states.back().state;
    // Without this, endSwitch would stop or release the very screen being entered. If B is pushed
    // over A and popped before the change ends, A is both the new top and still waiting to be
    // stopped.
    std::erase_if(m_leaving, [&](const Leaving& leaving) { return !leaving.state || leaving.state == entered; });

    Object& change = own<Object>();
    m_switch = change;
    if (!m_leaving.empty() && m_leaving.back().state->getCurStatus() == StateStatus::Resumed)
        m_leaving.back().state->pause();
    if (!change.alive())
        return;

    if (entered->getCurStatus() < StateStatus::Loaded)
        change.every(1ms, [this, style] { loadTop(style); }).release();
    else
        runTop(style);
}

void StateMachine::loadTop(StateStyle style) {
    const Weak<Object> change = m_switch;
    const Weak<State> state = m_states.back().state;
    // load() may destroy the state or start another change, so both are tested again after it.
    if (!state || !state->load() || !change || !state)
        return;
    state->setStatus(StateStatus::Loaded);
    runTop(style);
}

void StateMachine::runTop(StateStyle style) {
    // The new owner takes the place of the one that holds the loading timer, so load() is not
    // called again.
    Object& change = own<Object>();
    m_switch = change;

    State& entered = *m_states.back().state;
    // A state that was only paused, such as one under a popup, skips run() and goes on to
    // resume().
    if (entered.getCurStatus() == StateStatus::Loaded || entered.getCurStatus() == StateStatus::Stoped)
        entered.run();
    if (!change.alive())
        return;

    const auto animation = m_styles.find(style);
    if (animation != m_styles.end() && !m_leaving.empty() && m_leaving.back().state)
        animation->second(entered, *m_leaving.back().state, change, change.guard([this] { endSwitch(); }));
    else
        endSwitch();
}

void StateMachine::endSwitch() {
    // Replacing the owner ends the animation before the screens that it moved are stopped or
    // released.
    Object& change = own<Object>();
    m_switch = change;

    bool released = false;
    // The list is emptied before the loop, so a change begun by a closing screen queues into a
    // fresh one.
    for (const auto& [state, fate] : std::exchange(m_leaving, {})) {
        if (state && fate == Fate::Released) {
            state->release();
            released = true;
        } else if (state && fate == Fate::Stopped) {
            state->stop();
        }
    }
    // What the screen that went held is freed at the end of this frame; the heap gives it back once the caches have.
    if (released && hasRuntime())
        runtime().engine().giveBackMemorySoon();
    // A screen may ask for another change as it closes; that change then finishes the work.
    if (!change.alive())
        return;
    m_switch.reset();

    const Entry entered = m_states.back();
    m_onChangeEnd(entered.id, *entered.state);
    // The bundle is cleared before the call, so it is handed over once and resume() may set one
    // for the next change.
    entered.state->resume(std::exchange(m_bundle, {}));
}

} // namespace core
