#pragma once

#include "core/drawing_custom.h"
#include "ui/types.h"

namespace ui {

/// A mesh with its arrays and its picture.
class CustomNode : public DrawingCustom {
public:
    using DrawingCustom::DrawingCustom;
};

/// A picture cut like a pie that grows clockwise from twelve o'clock. The caller gives it its size.
class CircleProgress : public DrawingCustom {
public:
    explicit CircleProgress(ImageSource picture);

    /// A rate of 0 or less, or above 1, changes nothing. A new size takes effect here.
    void setProgressPecent(double rate);
};

/// A picture drawn slanted, at its own size unless setAngle() is given another.
class AngleImage : public DrawingCustom {
public:
    explicit AngleImage(ImageSource picture);

    /// Leans the top to the right by so many degrees; `reverse` turns the picture upside down.
    AngleImage& setAngle(double angle, std::optional<Size> size = {}, bool reverse = false);
    void setFile(ImageSource picture);

    /// The smallest power of two that is not below the size.
    static int getSuggestSize(double size);

private:
    double m_angle = 0;
};

} // namespace ui
