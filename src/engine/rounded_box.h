#pragma once

#include "engine/picture.h"

namespace engine {

/// A rounded rectangle shaded from top to bottom, for what the engine draws without image files.
class RoundedBox : public Picture {
public:
    RoundedBox(Size size, float radius, Color top, Color bottom)
        : Picture(size), m_radius(radius), m_top(top), m_bottom(bottom) {}

    /// The borders that keep the corners round when it is stretched sideways.
    Insets grid9() const { return {.left = m_radius, .right = m_radius}; }

private:
    float densityFor(float wanted) const override { return wanted; }
    Raster rasterise(float density) const override;

    float m_radius;
    Color m_top;
    Color m_bottom;
};

} // namespace engine
