/*
 * Builds one-shot and repeating timers from a 0 to 1 animation whose events run the stored action;
 * the animation kind decides whether the timer ends itself.
 */
#include "core/anim.h"

namespace core {

namespace {

class TimerAnim : public AnimDouble {
public:
    TimerAnim(AnimKind kind, Millis wait, std::function<void()> action)
        : AnimDouble(kind, 0, 1, wait), m_action(std::move(action)) {}

private:
    void onEvent(int) override {
        if (getKind() == kAnimNormal)
            destroy();
        if (m_action)
            m_action();
    }

    std::function<void()> m_action;
};

} // namespace

Timer Object::after(Millis delay, std::function<void()> action) {
    return own<TimerAnim>(kAnimNormal, delay, std::move(action));
}

Timer Object::every(Millis period, std::function<void()> action) {
    return own<TimerAnim>(kAnimRepeat, period, std::move(action));
}

void Object::later(Millis delay, std::function<void()> action) {
    // The handle is let go, so the caller has nothing by which to cancel the action.
    after(delay, std::move(action)).release();
}

} // namespace core
