/*
 * Shakes things in two ways. One moves a single node with setPos, on a timer, by random offsets
 * from a remembered position. The other lays animation props on the screen's node, where events of
 * one stage start the next: zoom, shake, settle, stop. Both hold their node weakly and look it up
 * again at each stage, as it may go in between.
 */
#include "legacy/anims/small/anim_shake.h"

#include "base/random.h"
#include "core/runtime.h"
#include "engine/engine.h"

namespace legacy {
namespace {

// The engine's numbers, so that a seed replays a shake.
float jitter() {
    return static_cast<float>(core::runtime().engine().random().between(1, 4) - 2);
}

} // namespace

void AnimShake::play(core::DrawingBase* target) {
    if (!target || !target->getParent()) {
        return;
    }
    // Must come before m_start is read: it puts a node still shaking back, so a replay does not
    // take a jittered position for the resting one.
    stop();
    m_target = target;
    m_start = target->getPos();
    // Counting from 1, the 21st tick finds m_count at 21 and releases, 1050 ms after the start.
    m_count = 1;
    m_anim = every(kPeriod, [this] { onFinishShake(); });
}

void AnimShake::onFinishShake() {
    core::DrawingBase* target = m_target.get();
    if (!target) {
        // The target went during the shake: there is nothing to move or put back.
        release();
        return;
    }
    // Offsets are taken from m_start, not from the current position, so they do not add up. The
    // braces draw x before y.
    target->setPos(m_start + core::Vec2{jitter(), jitter()});
    if (m_count < kTicks) {
        ++m_count;
    } else {
        release();
    }
}

void AnimShake::stop() {
    AnimationBase::stop();
    if (core::DrawingBase* target = m_target.get()) {
        target->setPos(m_start);
    }
    // A second stop then finds no target and cannot pull the node back to an old m_start.
    m_target = nullptr;
}

AnimationWinGame::AnimationWinGame(core::DrawingBase& screen) : m_screen(screen) {
    const core::Size size = screen.getSize();
    setSize(size);
    setLevel(50);
    m_pivot = core::Pivot{core::kCenterXY, {size.width / 2, size.height - 100}};
}

void AnimationWinGame::play() {
    core::DrawingBase* screen = m_screen.get();
    if (!screen) {
        return;
    }
    addPropScale(1, {.duration = core::Millis{250}, .from = 1, .to = 1}).setEvent({*this, [this] { removeProp(1); }});
    screen
        ->addPropScaleWithEasing(kZoomSlot, {.duration = core::Millis{250},
                                             .ease = core::Ease::BounceOut,
                                             .start = 1.0,
                                             .change = 0.3,
                                             .pivot = m_pivot})
        .setEvent({*this, [this] { startShake(); }});
}

void AnimationWinGame::startShake() {
    core::DrawingBase* screen = m_screen.get();
    if (!screen) {
        return;
    }
    auto shake = core::make<core::AnimDouble>(core::kAnimLoop, 0, 3, core::Millis{50});
    // Taken before ownership moves into the first channel; both channels run on this one
    // animation.
    core::AnimBase& anim = *shake;
    screen->addProp(kShakeSlot,
                    std::make_unique<core::PropTranslate>(core::Channel(std::move(shake)), core::Channel(anim)));
    m_shakeCount = 0;
    m_shaking = true;
    anim.setEvent({*this, [this] { onShakeFinish(); }});
}

void AnimationWinGame::onShakeFinish() {
    if (++m_shakeCount >= kShakes) {
        stopShake();
    }
}

void AnimationWinGame::stopShake() {
    m_shaking = false;
    core::DrawingBase* screen = m_screen.get();
    if (!screen) {
        return;
    }
    screen->removeProp(kShakeSlot);
    screen->removeProp(kZoomSlot);
    // Starts at 1.3, where the zoom ended at 1.0 + 0.3, and returns to 1.0 about the same pivot,
    // so swapping the props makes no jump.
    screen
        ->addPropScaleWithEasing(
            kSettleSlot,
            {.duration = core::Millis{250}, .ease = core::Ease::BackIn, .start = 1.3, .change = -0.3, .pivot = m_pivot})
        .setEvent({*this, [this] { stop(); }});
}

void AnimationWinGame::stop() {
    AnimationBase::stop();
    m_shaking = false;
    if (core::DrawingBase* screen = m_screen.get()) {
        screen->removeProp(kShakeSlot);
        screen->removeProp(kZoomSlot);
        screen->removeProp(kSettleSlot);
    }
}

} // namespace legacy
