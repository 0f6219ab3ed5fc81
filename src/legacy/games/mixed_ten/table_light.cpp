/*
 * Places a light image on the table and turns it toward a seat over half a second, each turn
 * beginning at the angle where the last was headed.
 */
#include "legacy/games/mixed_ten/table_light.h"

#include "legacy/games/mixed_ten/action.h"

#include <cmath>
#include <numbers>

namespace legacy {

using std::numbers::pi;

TableLight::TableLight(core::ImageSource file)
    : ui::Image(std::move(file)), m_sizeX(getSize().width), m_sizeY(getSize().height) {
    m_pos = {(1280 - m_sizeX) / 2, 720.0f / 2 - 35};
    setAlign(core::kAlignTopLeft);
    setPos(m_pos);
}

double TableLight::angleTo(base::Vec2 from, base::Vec2 seat) {
    double direction = 0;
    if (seat.y == from.y) {
        direction = seat.x > from.x ? -pi / 2 : pi / 2;
    } else if (seat.x == from.x) {
        direction = seat.y > from.y ? 0 : pi;
    } else {
        // The arctangent covers only half a circle, so seats with a smaller y are moved by half a
        // turn. From (0, 0), a seat at (100, -100) gives 45 degrees, then -135, and -125 with the
        // added 10.
        direction = std::atan((from.x - seat.x) / (seat.y - from.y));
        if (seat.x > from.x && direction > 0) {
            direction -= pi;
        } else if (seat.x < from.x && direction <= 0) {
            direction += pi;
        }
    }
    return direction * 360 / (2 * pi) + 10;
}

void TableLight::setRotation(base::Vec2 seatPos) {
    const double angle = angleTo(m_pos, seatPos);
    const double stretch = std::hypot(seatPos.x - m_pos.x, seatPos.y - m_pos.y) / m_sizeY * 0.8;
    const core::Pivot pivot{core::kCenterXY, {m_sizeX / 2, 0}};

    // Where the last turn was going, then the turn from there; the two add up.
    setActionRotation(*this, m_tempAngle, pivot);
    // Going from 55 to -125, the fixed turn holds 55 while this one runs from 0 to -180.
    addPropRotate(kTurnSlot, {.duration = core::Millis{500}, .from = 0, .to = angle - m_tempAngle, .pivot = pivot});

    m_tempAngle = angle;
    m_tempScale = stretch;
}

} // namespace legacy
