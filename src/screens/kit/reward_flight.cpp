/*
 * Flies a copy of a reward's picture from one control to a point of another, then removes the copy
 * and reports the landing.
 */
#include "screens/kit/reward_flight.h"

#include "core/drawing_base.h"
#include "ui/image.h"

namespace screens {

namespace {

using namespace std::chrono_literals;

constexpr int kFlightSlot = 31;

} // namespace

void flyReward(core::DrawingBase& over, const core::ImageSource& picture, const core::DrawingBase& from,
               const core::DrawingBase& target, core::Vec2 to, core::Callback<void()> landed) {
    auto& copy = over.add<ui::Image>(picture);
    copy.setSize(from.getSize());
    // The copy is a child of `over`, so both ends are turned from absolute positions into ones
    // relative to it.
    const core::Vec2 start = from.getAbsolutePos() - over.getAbsolutePos();
    copy.setPos(start);
    const core::Vec2 end = target.getAbsolutePos() + to - over.getAbsolutePos();
    // The move is given as a distance from the start: from (10, 20) to (110, 70) it is (100, 50).
    copy.addPropTranslate(
            kFlightSlot,
            {.duration = 500ms, .to = end - start, .ease = core::Ease::CircOut, .easeY = core::Ease::CircOut})
        .setEvent({copy, [&copy, landed = std::move(landed)] {
                       copy.destroy();
                       landed();
                   }});
}

} // namespace screens
