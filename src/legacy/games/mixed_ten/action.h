#pragma once

#include "core/callback.h"
#include "core/drawing_base.h"
#include "core/object.h"
#include "core/props.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace legacy {

/// Time-based changes of a drawing, counted in seconds. An action is started on a target and then stepped by the
/// time since the last frame; it turns its elapsed time into a progress between 0 and 1 and sets the target's state
/// for it. ActionDriver holds the applied actions and steps them.
class Action {
public:
    /// Stands in for a duration of 0, so that a step of 0 seconds gives progress 0 and any longer one progress 1.
    static constexpr double kFltEpsilon = 1.192092896e-07;

    virtual ~Action() = default;

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    double getDuration() const { return m_duration; }
    double getElapsed() const { return m_elapsed; }

    virtual void step(double deltaTime);
    virtual void update(double /*progress*/) {}
    virtual void startWithTarget(core::DrawingBase& target);
    virtual bool isDone() const { return m_elapsed >= m_duration; }

    /// Lets go of the target; an update then changes nothing until the next start.
    void stop() { m_target = nullptr; }
    core::DrawingBase* getTarget() const { return m_target.get(); }

protected:
    Action(double duration, std::string name) : m_duration(duration), m_name(std::move(name)) {}

    core::Weak<core::DrawingBase> m_target;
    double m_elapsed = 0;
    double m_duration;
    std::string m_name;
};

using ActionPtr = std::unique_ptr<Action>;

/// The drawing's rotation as the rotations set it: a fixed turn in a slot of its own, 0 until one is set.
constexpr int kActionRotationSlot = 9701;
double getActionRotation(const core::DrawingBase& drawing);
void setActionRotation(core::DrawingBase& drawing, double degrees, core::Pivot pivot = {});

/// Keeps moves that others make during the action.
class ActionMoveBy : public Action {
public:
    ActionMoveBy(double duration, float x = 0, float y = 0) : ActionMoveBy(duration, {x, y}, "ActionMoveBy") {}
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

protected:
    ActionMoveBy(double duration, base::Vec2 delta, std::string name)
        : Action(duration, std::move(name)), m_positionDelta(delta) {}

    base::Vec2 m_positionDelta;
    base::Vec2 m_startPosition;
    base::Vec2 m_previousPosition;
};

/// A missing end coordinate stays where the target is.
class ActionMoveTo : public ActionMoveBy {
public:
    ActionMoveTo(double duration, std::optional<float> x, std::optional<float> y);
    void startWithTarget(core::DrawingBase& target) override;

private:
    std::optional<float> m_endX;
    std::optional<float> m_endY;
};

class ActionScaleTo : public Action {
public:
    ActionScaleTo(double duration, double sx, double sy, core::Pivot center = {})
        : ActionScaleTo(duration, sx, sy, center, "ActionScaleTo") {}
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

protected:
    ActionScaleTo(double duration, double sx, double sy, core::Pivot center, std::string name)
        : Action(duration, std::move(name)), m_fEndScaleX(sx), m_fEndScaleY(sy), m_center(center) {}

    double m_fStartScaleX = 1;
    double m_fStartScaleY = 1;
    double m_fEndScaleX;
    double m_fEndScaleY;
    double m_fDeltaX = 0;
    double m_fDeltaY = 0;
    core::Pivot m_center;
};

/// By factors of the scale at the start.
class ActionScaleBy : public ActionScaleTo {
public:
    ActionScaleBy(double duration, double sx, double sy, core::Pivot center = {})
        : ActionScaleTo(duration, sx, sy, center, "ActionScaleBy") {}
    void startWithTarget(core::DrawingBase& target) override;
};

/// Takes the shorter way round.
class ActionRotateTo : public Action {
public:
    ActionRotateTo(double duration, double angle, core::Pivot center = {})
        : Action(duration, "ActionRotateTo"), m_angle(angle), m_center(center) {}
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

private:
    double m_angle;
    double m_startAngle = 0;
    double m_diffAngle = 0;
    core::Pivot m_center;
};

class ActionRotateBy : public Action {
public:
    ActionRotateBy(double duration, double angle, core::Pivot center = {})
        : Action(duration, "ActionRotateBy"), m_angle(angle), m_center(center) {}
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

private:
    double m_angle;
    double m_startAngle = 0;
    core::Pivot m_center;
};

/// Calls on every update; applied alone, or reached in a sequence, that is once.
class ActionCallFuncN : public Action {
public:
    explicit ActionCallFuncN(core::Callback<void(core::DrawingBase&)> func)
        : Action(0, "ActionCallFuncN"), m_func(std::move(func)) {}
    void update(double progress) override;

private:
    core::Callback<void(core::DrawingBase&)> m_func;
};

/// Calls with the progress on every update.
class ActionCallFuncFrame : public Action {
public:
    ActionCallFuncFrame(double duration, core::Callback<void(double)> func)
        : Action(duration, "ActionCallFuncFrame"), m_func(std::move(func)) {}
    void update(double progress) override { m_func(progress); }

private:
    core::Callback<void(double)> m_func;
};

class ActionDelayTime : public Action {
public:
    explicit ActionDelayTime(double duration) : Action(duration, "ActionDelayTime") {}
};

/// Ends inside [0, 1] whatever the alpha asked for.
class ActionFadeTo : public Action {
public:
    explicit ActionFadeTo(double duration, double alpha = 1) : Action(duration, "ActionFadeTo"), m_toOpacity(alpha) {}
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

private:
    double m_fromOpacity = 1;
    double m_toOpacity;
};

/// One action after the other. When both last 0, the first update runs both to their ends.
class ActionSequence : public Action {
public:
    ActionSequence(ActionPtr action1, ActionPtr action2);

    /// None for an empty list, the action itself for one; otherwise folded from the left.
    static ActionPtr createWithArray(std::vector<ActionPtr> actions);

    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

private:
    std::array<ActionPtr, 2> m_actions;
    double m_split = 0;
    std::optional<int> m_last;
};

/// Both at once, each stretched over the longer one's time.
class ActionSpawn : public Action {
public:
    ActionSpawn(ActionPtr action1, ActionPtr action2);
    static ActionPtr createWithArray(std::vector<ActionPtr> actions);

    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;

private:
    ActionPtr m_action1;
    ActionPtr m_action2;
};

/// Never done; carries the overshoot of each cycle into the next.
class ActionRepeatForever : public Action {
public:
    explicit ActionRepeatForever(ActionPtr action);
    void startWithTarget(core::DrawingBase& target) override;
    void step(double deltaTime) override;
    bool isDone() const override { return false; }

private:
    ActionPtr m_innerAction;
};

/// The inner action `times` times. When it lasts 0, the first update runs it to its end that many times.
class ActionRepeat : public Action {
public:
    ActionRepeat(ActionPtr action, int times);
    void startWithTarget(core::DrawingBase& target) override;
    void update(double progress) override;
    bool isDone() const override { return m_total >= m_times; }

private:
    ActionPtr m_innerAction;
    int m_times;
    int m_total = 0;
    double m_nextDt = 0;
};

/// Holds the actions applied to drawings, in the order of application, and steps them once a frame. An action that
/// is done is removed and destroyed; so are a drawing's actions when the drawing goes.
class ActionDriver {
public:
    /// Starts the action on the target.
    Action& apply(core::DrawingBase& target, ActionPtr action);

    /// Steps every applied action by the time since the last frame, in seconds.
    void update(double deltaTime);

    void stopAction(const core::DrawingBase& target, const Action& action);
    void stopAllActions(const core::DrawingBase& target);
    std::size_t count(const core::DrawingBase& target) const;

private:
    struct Applied {
        core::Weak<core::DrawingBase> target;
        std::vector<std::shared_ptr<Action>> actions;
    };

    Applied* find(const core::DrawingBase& target);

    std::vector<Applied> m_applied;
};

/// The driver that the frame steps: once a frame it steps its actions by the time since the frame before, in
/// seconds. Its owner's end ends them.
///
///     m_actions = own<FrameActions>();
///     m_actions->apply(light, std::make_unique<ActionFadeTo>(0.5, 0.0));
class FrameActions : public core::Object {
public:
    FrameActions();

    Action& apply(core::DrawingBase& target, ActionPtr action) { return m_driver.apply(target, std::move(action)); }
    ActionDriver& driver() { return m_driver; }

private:
    void onFrame();

    ActionDriver m_driver;
    core::Millis m_last;
    core::Timer m_tick;
};

} // namespace legacy
