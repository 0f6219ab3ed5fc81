#pragma once

#include "ui/image.h"

namespace legacy {

/// A light at a fixed point of the Mixed Ten table that turns, over half a second, to point at a seat. Its parent is
/// taken to cover the 1280 x 720 canvas.
class TableLight : public ui::Image {
public:
    static constexpr int kTurnSlot = 111;

    explicit TableLight(core::ImageSource file);

    /// Turns from the angle it points at now toward the seat, about the top middle of the image.
    void setRotation(base::Vec2 seatPos);

    double angle() const { return m_tempAngle; }
    double stretch() const { return m_tempScale; }

    /// Degrees from straight down at which a light at `from` points to `seat`, with the image's own tilt of 10.
    static double angleTo(base::Vec2 from, base::Vec2 seat);

private:
    float m_sizeX;
    float m_sizeY;
    base::Vec2 m_pos;
    double m_tempAngle = 0;
    double m_tempScale = 1;
};

} // namespace legacy
