/*
 * Turns elapsed time into positions, scales, rotations, opacity and calls on a drawing.
 * FrameActions measures the time since its last frame, ActionDriver passes it to the step of each
 * running action, and the step hands a progress to update. Start values are captured in
 * startWithTarget, so an action must be started before it is updated. Sequence, spawn and repeat
 * share out progress by calling update on their inner actions, whose own elapsed time therefore
 * stays at 0; only ActionRepeatForever steps its inner action by time.
 */
#include "legacy/games/mixed_ten/action.h"

#include "core/runtime.h"

#include <algorithm>
#include <cmath>

namespace legacy {

// Only the progress is clamped. The elapsed time may run past the duration, and
// ActionRepeatForever reads that excess as its overshoot. With a duration of 2, 0.5 seconds
// elapsed give progress 0.25.
void Action::step(double deltaTime) {
    m_elapsed += deltaTime;
    update(std::clamp(m_elapsed / std::max(m_duration, kFltEpsilon), 0.0, 1.0));
}

// Overrides call this first. Resetting the elapsed time is what lets the repeating actions start
// the same object again.
void Action::startWithTarget(core::DrawingBase& target) {
    m_target = target;
    m_elapsed = 0;
}

double getActionRotation(const core::DrawingBase& drawing) {
    return drawing.getRotate(kActionRotationSlot);
}

void setActionRotation(core::DrawingBase& drawing, double degrees, core::Pivot pivot) {
    drawing.addProp(kActionRotationSlot, std::make_unique<core::PropRotateSolid>(degrees, pivot));
}

// Moves

void ActionMoveBy::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    m_startPosition = m_previousPosition = target.getPos();
}

void ActionMoveBy::update(double progress) {
    core::DrawingBase* target = getTarget();
    if (!target) {
        return;
    }
    // Any shift made by others since the last update is added to the start, so it survives. With a
    // start of 0 and a delta of 100, progress 0.5 gives 50; if someone then moves the target to
    // 60, the start becomes 10 and the move ends at 110.
    m_startPosition = m_startPosition + (target->getPos() - m_previousPosition);
    const base::Vec2 now = m_startPosition + m_positionDelta * static_cast<float>(progress);
    target->setPos(now);
    m_previousPosition = now;
}

ActionMoveTo::ActionMoveTo(double duration, std::optional<float> x, std::optional<float> y)
    : ActionMoveBy(duration, {}, "ActionMoveTo"), m_endX(x), m_endY(y) {}

void ActionMoveTo::startWithTarget(core::DrawingBase& target) {
    ActionMoveBy::startWithTarget(target);
    const base::Vec2 now = target.getPos();
    // The end is turned into a delta only now, when the target's position is known. A missing
    // coordinate gives a delta of 0 on its axis.
    m_positionDelta = base::Vec2{m_endX.value_or(now.x), m_endY.value_or(now.y)} - now;
}

// Scales

void ActionScaleTo::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    const core::Scale scale = target.getScale();
    m_fStartScaleX = scale.x;
    m_fStartScaleY = scale.y;
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void ActionScaleTo::update(double progress) {
    if (core::DrawingBase* target = getTarget()) {
        target->setScale({m_fStartScaleX + m_fDeltaX * progress, m_fStartScaleY + m_fDeltaY * progress});
    }
}

// The base captures the start scale but sets deltas toward an absolute end, so both are replaced
// here: a start of 2 with a factor of 1.5 gives a delta of 1 and ends at 3.
void ActionScaleBy::startWithTarget(core::DrawingBase& target) {
    ActionScaleTo::startWithTarget(target);
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

// Rotations

void ActionRotateTo::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    // Whole turns are dropped so that the difference can be corrected by a single turn. From 350
    // to 10 the difference is -340, which becomes 20, and the rotation ends at 370, the same
    // direction as 10.
    m_startAngle = std::fmod(getActionRotation(target), 360.0);
    m_diffAngle = m_angle - m_startAngle;
    if (m_diffAngle > 180) {
        m_diffAngle -= 360;
    } else if (m_diffAngle < -180) {
        m_diffAngle += 360;
    }
}

void ActionRotateTo::update(double progress) {
    if (core::DrawingBase* target = getTarget()) {
        setActionRotation(*target, m_startAngle + m_diffAngle * progress, m_center);
    }
}

void ActionRotateBy::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    // Unlike ActionRotateTo, whole turns are kept: an angle of 720 really turns twice.
    m_startAngle = getActionRotation(target);
}

void ActionRotateBy::update(double progress) {
    if (core::DrawingBase* target = getTarget()) {
        setActionRotation(*target, m_startAngle + m_angle * progress, m_center);
    }
}

// Calls, delay and fade

void ActionCallFuncN::update(double /*progress*/) {
    if (core::DrawingBase* target = getTarget()) {
        m_func(*target);
    }
}

void ActionFadeTo::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    m_fromOpacity = target.getTransparency();
}

void ActionFadeTo::update(double progress) {
    if (core::DrawingBase* target = getTarget()) {
        const double opacity = m_fromOpacity + (m_toOpacity - m_fromOpacity) * progress;
        // The clamp works on every update, not just the last: fading from 1 toward -1 reaches 0 at
        // progress 0.5 and stays there.
        target->setTransparency(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    }
}

// Composites

namespace {

// The pair classes take exactly two actions, so a, b, c becomes Pair(Pair(a, b), c). The null for
// an empty list must be caught by the caller, since the composites and the driver use their action
// without a check.
template <class Pair>
ActionPtr fold(std::vector<ActionPtr> actions) {
    if (actions.empty()) {
        return nullptr;
    }
    ActionPtr folded = std::move(actions.front());
    for (std::size_t index = 1; index < actions.size(); ++index) {
        folded = std::make_unique<Pair>(std::move(folded), std::move(actions[index]));
    }
    return folded;
}

/// Runs a started action to its end and lets it go.
void finish(Action& action) {
    action.update(1);
    action.stop();
}

} // namespace

// The base is initialised before m_actions, so both durations are read before the pointers are
// moved away.
ActionSequence::ActionSequence(ActionPtr action1, ActionPtr action2)
    : Action(action1->getDuration() + action2->getDuration(), "ActionSequence"),
      m_actions{std::move(action1), std::move(action2)} {}

ActionPtr ActionSequence::createWithArray(std::vector<ActionPtr> actions) {
    return fold<ActionSequence>(std::move(actions));
}

void ActionSequence::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    // The share of the progress that belongs to the first action: 1 second followed by 3 gives
    // 0.25.
    m_split = m_duration > 0 ? m_actions[0]->getDuration() / m_duration : 0;
    m_last.reset();
}

void ActionSequence::update(double progress) {
    core::DrawingBase* target = getTarget();
    if (!target) {
        return;
    }
    if (m_duration <= 0) {
        // Nothing to share out: both run to their ends at once, in order, the first time only.
        if (m_last) {
            return;
        }
        for (const ActionPtr& action : m_actions) {
            action->startWithTarget(*target);
            finish(*action);
        }
        m_last = 1;
        return;
    }

    // Picks the half that the progress falls in and rescales it to that half's own 0 to 1. With a
    // split of 0.25, progress 0.625 is 0.5 of the second action. A split of 1 leaves the second no
    // time, so it goes straight to its end instead of dividing by 0.
    int found = 0;
    double inner = 0;
    if (progress < m_split) {
        inner = m_split != 0 ? progress / m_split : 1;
    } else {
        found = 1;
        inner = m_split == 1 ? 1 : (progress - m_split) / (1 - m_split);
    }

    // One long step can pass over the first action entirely. It is then started and finished here,
    // so that its end state and its calls still happen before the second starts; if it was already
    // running, it only needs finishing.
    if (found == 1) {
        if (!m_last) {
            m_actions[0]->startWithTarget(*target);
            finish(*m_actions[0]);
        } else if (*m_last == 0) {
            finish(*m_actions[0]);
        }
    } else if (m_last == 1) {
        // The progress went back from the second action into the first, so the second is returned
        // to its beginning before the first starts again.
        m_actions[1]->update(0);
        m_actions[1]->stop();
    }

    // Inner actions are not stepped, so this holds for one of duration 0 or a completed
    // ActionRepeat. It keeps a call at the end of a sequence from running twice.
    if (m_last == found && m_actions[found]->isDone()) {
        return;
    }
    if (m_last != found) {
        m_actions[found]->startWithTarget(*target);
    }
    m_actions[found]->update(inner);
    m_last = found;
}

ActionSpawn::ActionSpawn(ActionPtr action1, ActionPtr action2)
    : Action(std::max(action1->getDuration(), action2->getDuration()), "ActionSpawn"),
      m_action1(std::move(action1)),
      m_action2(std::move(action2)) {}

ActionPtr ActionSpawn::createWithArray(std::vector<ActionPtr> actions) {
    return fold<ActionSpawn>(std::move(actions));
}

void ActionSpawn::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    m_action1->startWithTarget(target);
    m_action2->startWithTarget(target);
}

void ActionSpawn::update(double progress) {
    m_action1->update(progress);
    m_action2->update(progress);
}

ActionRepeatForever::ActionRepeatForever(ActionPtr action)
    : Action(0, "ActionRepeatForever"), m_innerAction(std::move(action)) {}

void ActionRepeatForever::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    m_innerAction->startWithTarget(target);
}

void ActionRepeatForever::step(double deltaTime) {
    core::DrawingBase* target = getTarget();
    if (!target) {
        return;
    }
    // The inner action keeps its own time, because this one's duration of 0 offers no useful
    // progress.
    m_innerAction->step(deltaTime);
    if (m_innerAction->isDone()) {
        // An inner action of 1 second found at 1.03 restarts with 0.03 already elapsed, so the
        // cycles do not drift. There is one restart per step at most; a longer excess is carried
        // into the following step.
        const double overshoot = m_innerAction->getElapsed() - m_innerAction->getDuration();
        m_innerAction->startWithTarget(*target);
        // Applies the state of progress 0 before the overshoot is added.
        m_innerAction->step(0);
        m_innerAction->step(overshoot);
    }
}

ActionRepeat::ActionRepeat(ActionPtr action, int times)
    : Action(action->getDuration() * times, "ActionRepeat"), m_innerAction(std::move(action)), m_times(times) {}

void ActionRepeat::startWithTarget(core::DrawingBase& target) {
    Action::startWithTarget(target);
    m_total = 0;
    // The progress at which the current repetition ends; three repetitions start with 1/3, and
    // each completed one adds as much again.
    m_nextDt = m_duration > 0 ? m_innerAction->getDuration() / m_duration : 0;
    m_innerAction->startWithTarget(target);
}

void ActionRepeat::update(double progress) {
    core::DrawingBase* target = getTarget();
    if (!target) {
        return;
    }
    if (m_duration <= 0) {
        // No time to share out: every repetition runs to its end at once.
        while (m_total < m_times) {
            finish(*m_innerAction);
            if (++m_total < m_times) {
                m_innerAction->startWithTarget(*target);
            }
        }
        return;
    }
    if (progress < m_nextDt) {
        m_innerAction->update(std::fmod(progress * m_times, 1.0));
        return;
    }
    // One step may complete several repetitions, and each gets its final update before the
    // restart. With three of them, a jump from 0.2 to 0.7 passes 1/3 and 2/3, leaving m_total at 2
    // and m_nextDt at 1.
    while (progress > m_nextDt && m_total < m_times) {
        m_innerAction->update(1);
        ++m_total;
        m_innerAction->stop();
        m_innerAction->startWithTarget(*target);
        m_nextDt += m_innerAction->getDuration() / m_duration;
    }
    // The loop needs a progress strictly above m_nextDt, which the last repetition cannot give
    // when m_nextDt is exactly 1, so that one is counted here.
    if (progress >= 1 && m_total < m_times) {
        ++m_total;
    }
    if (m_total == m_times) {
        finish(*m_innerAction);
    } else {
        m_innerAction->update(progress - (m_nextDt - m_innerAction->getDuration() / m_duration));
    }
}

// The driver

Action& ActionDriver::apply(core::DrawingBase& target, ActionPtr action) {
    // A drawing has one entry however many actions it gets. The returned reference is good only
    // while the action is held, which ends once it is done or stopped.
    Applied* applied = find(target);
    if (!applied) {
        applied = &m_applied.emplace_back(Applied{target, {}});
    }
    std::shared_ptr<Action> shared = std::move(action);
    applied->actions.push_back(shared);
    shared->startWithTarget(target);
    return *shared;
}

void ActionDriver::update(double deltaTime) {
    // A drawing that has gone takes its actions with it.
    std::erase_if(m_applied, [](const Applied& applied) { return !applied.target; });

    // Calls made during a step may apply or stop actions and so change the lists, hence the copy.
    // Its shared pointers keep a stopped action alive until the pass ends, and a newly applied one
    // waits for the next update.
    std::vector<std::pair<core::Weak<core::DrawingBase>, std::shared_ptr<Action>>> running;
    for (const Applied& applied : m_applied) {
        for (const auto& action : applied.actions) {
            running.emplace_back(applied.target, action);
        }
    }
    for (const auto& [target, action] : running) {
        // A call of an earlier action may have stopped this one, or ended its drawing.
        const core::DrawingBase* drawing = target.get();
        Applied* applied = drawing ? find(*drawing) : nullptr;
        if (!applied || std::ranges::find(applied->actions, action) == applied->actions.end()) {
            continue;
        }
        action->step(deltaTime);
        if (action->isDone()) {
            stopAction(*drawing, *action);
        }
    }
}

void ActionDriver::stopAction(const core::DrawingBase& target, const Action& action) {
    if (Applied* applied = find(target)) {
        std::erase_if(applied->actions, [&](const auto& held) { return held.get() == &action; });
    }
}

void ActionDriver::stopAllActions(const core::DrawingBase& target) {
    // The emptied entry stays for the next apply and is erased only after its drawing has gone.
    if (Applied* applied = find(target)) {
        applied->actions.clear();
    }
}

std::size_t ActionDriver::count(const core::DrawingBase& target) const {
    for (const Applied& applied : m_applied) {
        if (applied.target.get() == &target) {
            return applied.actions.size();
        }
    }
    return 0;
}

// The pointer leads into m_applied, so it must not be kept across anything that adds or erases
// entries.
ActionDriver::Applied* ActionDriver::find(const core::DrawingBase& target) {
    for (Applied& applied : m_applied) {
        if (applied.target.get() == &target) {
            return &applied;
        }
    }
    return nullptr;
}

// Starting from the present time keeps the first frame from counting the clock's whole value as
// elapsed.
FrameActions::FrameActions() : m_last(core::runtime().now()) {
    // A timer of the shortest period comes once a frame.
    m_tick = every(core::Millis{1}, [this] { onFrame(); });
}

void FrameActions::onFrame() {
    const core::Millis now = core::runtime().now();
    // Uses the measured time, not a fixed step: a frame that comes after 250 ms advances the
    // actions by 0.25.
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    m_driver.update(seconds);
}

} // namespace legacy
