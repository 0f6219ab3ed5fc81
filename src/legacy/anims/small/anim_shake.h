#pragma once

#include "effects/animation_base.h"

namespace legacy {

/// Jitters a node by -1 to 2 units each way every 50 ms, 21 times, then puts it back where it was and releases
/// itself. A target that goes meanwhile is left alone.
class AnimShake : public effects::AnimationBase {
public:
    static constexpr core::Millis kPeriod{50};
    static constexpr int kTicks = 21;

    /// Nothing for a target without a parent: a screen's root is not moved.
    void play(core::DrawingBase* target);
    void stop() override;

private:
    void onFinishShake();

    core::Weak<core::DrawingBase> m_target;
    core::Vec2 m_start;
    int m_count = 0;
};

/// The whole screen bounces larger, shakes and settles back, in slots counted from 100 of the screen's node.
class AnimationWinGame : public effects::AnimationBase {
public:
    static constexpr int kBaseSlot = 100;
    static constexpr int kZoomSlot = kBaseSlot;
    static constexpr int kShakeSlot = kBaseSlot + 5;
    static constexpr int kSettleSlot = kBaseSlot + 10;
    static constexpr int kShakes = 21;

    explicit AnimationWinGame(core::DrawingBase& screen);

    void play();
    /// Leaves the screen with none of its slots, the shake's included.
    void stop() override;

    bool shaking() const { return m_shaking && m_screen; }

private:
    void startShake();
    void onShakeFinish();
    void stopShake();

    core::Weak<core::DrawingBase> m_screen;
    core::Pivot m_pivot;
    int m_shakeCount = 0;
    bool m_shaking = false;
};

} // namespace legacy
