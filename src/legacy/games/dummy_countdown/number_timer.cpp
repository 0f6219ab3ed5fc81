/*
 * Shows a number and counts it down once a second, using the events of a repeating animation as
 * its clock.
 */
#include "legacy/games/dummy_countdown/number_timer.h"

#include <memory>
#include <string>

namespace legacy {

NumberTimer::NumberTimer(int times, common::ImageNumber& nodeNumber) : m_number(nodeNumber) {
    show(times);
    setSize(nodeNumber.getSize());
    // A tick that changes nothing; the count lives in its handler.
    auto count = std::make_shared<int>(times);
    addPropTransparency(kTickSlot, {.kind = core::kAnimRepeat, .duration = core::Millis{1000}, .from = 1, .to = 1})
        .setEvent({*this, [this, count] {
                       // Starting at 3, the ticks show 2, 1 and 0; the fourth shows nothing and
                       // removes the prop, which stops the clock.
                       if (--*count >= 0) {
                           show(*count);
                       } else {
                           removeProp(kTickSlot);
                       }
                   }});
}

void NumberTimer::show(int count) {
    if (common::ImageNumber* number = m_number.get()) {
        number->setNumber(std::to_string(count));
    }
}

} // namespace legacy
