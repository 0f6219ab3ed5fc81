#pragma once

#include "core/object.h"
#include "games/hilo/rules/areas.h"

namespace core {
class DrawingBase;
}

namespace hilo {

/// The bowl over the dish at the head of the table, and the betting clock beside it.
///
/// A round starts with the bowl down and shaking; the result lifts it off the dice. A new round or a table shown anew
/// puts it back down at once, whatever was still moving.
class Bowl : public core::Object {
public:
    explicit Bowl(core::DrawingBase& root);

    void shake();
    void open(const Dice& dice);
    /// Down and still, the dice hidden.
    void rest();
    bool isOpen() const { return m_open; }

    /// Counts the betting time down from `seconds`.
    void startClock(int seconds);
    void stopClock();
    int secondsLeft() const { return m_left; }

private:
    void showSeconds();

    core::DrawingBase& m_cover;
    core::DrawingBase& m_dice;
    core::DrawingBase& m_clock;
    core::Timer m_ticking;
    int m_left = 0;
    bool m_open = false;
};

} // namespace hilo
