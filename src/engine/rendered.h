#pragma once

#include "engine/picture.h"

namespace engine {

/// Pixels that the renderer drew into a picture of their own, rather than into the window: a tree of drawings
/// shown as one image. It keeps them at the density they were drawn at.
class Rendered : public Picture {
public:
    /// `pixels` have premultiplied alpha, `density` of them to the design unit.
    Rendered(Bitmap pixels, float density);

    const Bitmap& pixels() const { return m_pixels; }

private:
    float densityFor(float /*wanted*/) const override { return m_density; }
    Raster rasterise(float density) const override;

    Bitmap m_pixels;
    float m_density;
};

} // namespace engine
