#pragma once

#include "core/tween.h"

#include <memory>
#include <vector>

namespace core {

/// The animated side of a drawing: numbered slots that hold one prop each, and timers.
///
/// A slot owns its prop with the animators. Clearing or refilling it cancels their events; a single run that has ended
/// holds its end value until then. Each shortcut returns the prop's first animator:
///
///     chip.addPropTranslate(kFlySlot, {.duration = 200ms, .to = {0, -80}}).setEvent({*this, [this] { land(); }});
class PropHolder : public Object {
public:
    // These replace what the slot holds.
    AnimBase& addPropTranslate(int sequence, const Tween<Vec2>& tween);
    AnimBase& addPropRotate(int sequence, const Tween<double>& tween);
    AnimBase& addPropScale(int sequence, const Tween<Scale>& tween);
    AnimBase& addPropColor(int sequence, const Tween<Color>& tween);
    AnimBase& addPropTransparency(int sequence, const Tween<double>& tween);
    AnimBase& addPropClip(int sequence, const Tween<Rect>& tween);
    AnimBase& addPropImageIndex(int sequence, const Tween<int>& tween);
    AnimBase& addPropTransparencyWithEasing(int sequence, const TransparencyWithEasing& fade);
    AnimBase& addPropTranslateWithEasing(int sequence, const TranslateWithEasing& move);
    AnimBase& addPropRotateWithEasing(int sequence, const RotateWithEasing& turn);
    AnimBase& addPropScaleWithEasing(int sequence, const ScaleWithEasing& scale);
    AnimBase& addPropScaleXWithEasing(int sequence, const ScaleWithEasing& scale);
    AnimBase& addPropScaleYWithEasing(int sequence, const ScaleWithEasing& scale);

    /// Puts a prop of the caller's making in the slot, in place of what it holds. False when this object is dead.
    bool addProp(int sequence, std::unique_ptr<PropBase> prop);

    // These need a free slot: a taken one is logged and left as it is, and the result is null.
    AnimBase* addPropTranslateEase(int sequence, const Tween<Vec2>& tween);
    AnimBase* addPropRotateEase(int sequence, const Tween<double>& tween);
    AnimBase* addPropScaleEase(int sequence, const Tween<Scale>& tween);
    AnimBase* addPropColorEase(int sequence, const Tween<Color>& tween);
    AnimBase* addPropTransparencyEase(int sequence, const Tween<double>& tween);
    AnimBase* addPropTranslateJump(int sequence, const JumpPath& path);
    AnimBase* addPropTranslateEllipse(int sequence, const EllipsePath& path);
    AnimBase* addPropTranslateCurve(int sequence, const CurvePath& path);
    void addPropTranslateSolid(int sequence, Vec2 offset);
    void addPropRotateSolid(int sequence, double angle, Pivot pivot = {});
    void addPropScaleSolid(int sequence, Scale scale, Pivot pivot = {});

    bool hasProp(int sequence) const { return getProp(sequence) != nullptr; }

    /// The turn that the rotations in the slots give at this moment, in degrees clockwise: their sum, not brought
    /// within a circle, and 0 without any.
    double getRotate() const;
    /// That of the slot's rotation alone; 0 when the slot holds none.
    double getRotate(int sequence) const;
    PropBase* getProp(int sequence) const;

    /// True when the slot is free; a taken one is logged.
    bool checkAddProp(int sequence) const;

    /// False when the slot was free.
    bool removeProp(int sequence);
    bool removePropByID(const PropBase& prop);
    bool removePropEase(int sequence) { return removeProp(sequence); }
    bool removePropEaseByID(const PropBase& prop) { return removePropByID(prop); }

    void setDebugNameByPropAndAnim(int sequence, const std::string& name);

    // Timers that, unlike after() and every(), end with stopAllActions().
    AnimBase& schedule(std::function<void()> func, Millis perTime, Millis delayTime = {});
    AnimBase& performWithDelay(std::function<void()> func, Millis delayTime);
    AnimBase* getActionByTag(std::int64_t animID) const;
    void stopActionByTag(int tag);

    /// Clears every slot, and ends the timers of schedule() and performWithDelay().
    void stopAllActions();

protected:
    void dtor() override;

    void applyProps(Pose& pose) const;

private:
    struct Slot {
        int sequence;
        std::unique_ptr<PropBase> prop;
    };

    AnimBase& animate(int sequence, std::unique_ptr<PropBase> prop);
    AnimBase& startAction(AnimKind kind, std::function<void()> func, Millis duration, Millis delay);

    std::vector<Slot> m_props; // in the order in which they apply
    std::vector<Scoped<AnimBase>> m_anims;
};

/// Clears the slot of a drawing that may be missing or dead.
void checkAndRemoveOneProp(PropHolder* node, int sequence);

} // namespace core
