/*
 * Moves two screens side by side for the sliding styles. Both styles call slide(), which gives the
 * change's owner a Slide; that sets one translation on each screen, reports the end through done,
 * and removes both when it is destroyed.
 */
#include "core/state_slide.h"

#include "core/display.h"
#include "core/drawing_base.h"

namespace core {

namespace {

constexpr int kSlideSlot = 0;
constexpr Millis kSlideTime = 200ms;
constexpr Millis kForwardDelay = 100ms;

/// Both screens are back in their places when it is destroyed, whether it ran to its end or not.
class Slide : public Object {
public:
    Slide(DrawingBase& entered, DrawingBase& left, float entryX, Millis delay, std::function<void()> done)
        : m_entered(entered), m_left(left) {
        // The screens travel the same distance together. With an entryX of 1280, the old one goes
        // from 0 to -1280 while the new one goes from 1280 to 0.
        left.addPropTranslate(kSlideSlot, {.duration = kSlideTime, .delay = delay, .to = {-entryX, 0}});
        entered.addPropTranslate(kSlideSlot, {.duration = kSlideTime, .delay = delay, .from = {entryX, 0}})
            .setEvent({*this, std::move(done)});
    }

private:
    void dtor() override {
        checkAndRemoveOneProp(m_entered.get(), kSlideSlot);
        checkAndRemoveOneProp(m_left.get(), kSlideSlot);
        Object::dtor();
    }

    Weak<DrawingBase> m_entered;
    Weak<DrawingBase> m_left;
};

void slide(State& entered, State& left, Object& owner, float entryX, Millis delay, std::function<void()> done) {
    // Without both roots there is nothing to slide, so done() is called at once and the change can
    // still end.
    if (entered.screenRoot() && left.screenRoot())
        owner.own<Slide>(*entered.screenRoot(), *left.screenRoot(), entryX, delay, std::move(done));
    else
        done();
}

} // namespace

void slideForward(State& entered, State& left, Object& owner, std::function<void()> done) {
    slide(entered, left, owner, display().width, kForwardDelay, std::move(done));
}

void slideBack(State& entered, State& left, Object& owner, std::function<void()> done) {
    // The negative width starts the new screen on the left and sends the old one right.
    slide(entered, left, owner, -display().width, 0ms, std::move(done));
}

} // namespace core
