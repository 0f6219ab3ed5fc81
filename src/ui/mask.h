#pragma once

#include "ui/image.h"
#include "ui/node.h"

namespace ui {

/// A picture cut to the opaque shape of another, as for round portraits. It starts at the picture's size.
///
/// The shape should be black, and the picture opaque all over.
class Mask : public Node {
public:
    /// With either file empty it stays an empty node.
    Mask(ImageSource picture, ImageSource mask);

    /// Replaces the picture; the shape and the size stay.
    void setFile(ImageSource picture);
    ImageSource getFile() const { return m_picture ? m_picture->getFile() : ImageSource(); }

private:
    Weak<Image> m_picture;
};

} // namespace ui
