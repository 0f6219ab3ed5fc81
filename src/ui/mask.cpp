#include "ui/mask.h"

namespace ui {

Mask::Mask(ImageSource picture, ImageSource mask) {
    if (picture.empty() || mask.empty())
        return;

    // The shape punches a hole into the screen's alpha, and the picture is drawn only into that hole.
    const ImageOptions smooth{.filter = kFilterLinear};
    auto& shape = add<Image>(std::move(mask), smooth);
    shape.setBlend(kBlendSrcOneMinusSrcAlpha, kBlendDstOneMinusSrcColor);
    m_picture = add<Image>(std::move(picture), smooth);
    m_picture->setBlend(kBlendSrcOneMinusDstAlpha, kBlendDstDstAlpha);

    setSize(m_picture->getSize());
    shape.setFillParent();
    m_picture->setFillParent();
}

void Mask::setFile(ImageSource picture) {
    if (m_picture)
        m_picture->setFile(std::move(picture));
}

} // namespace ui
