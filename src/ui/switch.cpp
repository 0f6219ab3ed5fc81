#include "ui/switch.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kSlideSlot = 0;

const SwitchDefaults& usual() {
    return defaults().toggle;
}

} // namespace

Switch::Switch(const SwitchOptions& options)
    : m_onImage(add<Image>(imageOr(options.images.on, usual().images.on))),
      m_offImage(add<Image>(imageOr(options.images.off, usual().images.off))),
      m_buttonImage(add<Image>(imageOr(options.images.button, usual().images.button))),
      m_staticPendingImage(
          add<Image>(imageOr(options.staticPendingAnimationImage, usual().staticPendingAnimationImage))),
      m_pendingImages(add<Images>(options.pendingAnimationImages.empty() ? usual().pendingAnimationImages
                                                                         : options.pendingAnimationImages)),
      m_animationLength(usual().animationLength),
      m_pendingInterval(usual().pendingAnimationImagesInterval) {
    scaleTo(options.size);
    m_buttonImage.setAlign(kAlignLeft);
    m_staticPendingImage.hide();
    m_pendingImages.hide();
    setClipToBounds(true);
    showState(true);
    setEventTouch({*this, [this](const TouchEvent& touch) {
                       if (touch.action == kFingerDown)
                           onPress();
                   }});
}

void Switch::scaleTo(Size asked) {
    const Size natural = m_onImage.getSize();
    const auto factor = [](float wanted, float own) { return wanted > 0 && own > 0 ? wanted / own : 1; };
    const float scale = std::max(factor(asked.width, natural.width), factor(asked.height, natural.height));

    for (Image* image : {&m_onImage, &m_offImage, &m_staticPendingImage, static_cast<Image*>(&m_pendingImages)})
        image->setSize(natural * scale);
    m_buttonImage.setSize(m_buttonImage.getSize() * scale);
    setSize(natural * scale);
}

void Switch::setChecked(bool checked) {
    if (!m_pendingState)
        showState(checked);
}

void Switch::restore(bool checked) {
    if (!std::exchange(m_pendingState, false))
        return;
    m_pendingAnim.reset();
    m_pendingImages.hide();
    m_staticPendingImage.hide();
    change(checked);
}

void Switch::onPress() {
    if (m_pendingState || m_buttonImage.hasProp(kSlideSlot))
        return;

    const bool wanted = !m_state;
    if (m_pendingCallback(wanted))
        goPending();
    else if (m_needAnimation)
        slideTo(wanted);
    else
        change(wanted);
}

void Switch::goPending() {
    m_pendingState = true;
    if (!m_pendingOverlay) {
        m_onImage.hide();
        m_offImage.hide();
        m_buttonImage.hide();
    }
    if (!m_needAnimation) {
        m_staticPendingImage.show();
        return;
    }

    m_pendingImages.show();
    m_pendingImages.setImageIndex(0);
    m_pendingAnim = every(m_pendingInterval, [&frames = m_pendingImages] {
        frames.setImageIndex((frames.getImageIndex() + 1) % frames.getImageCount());
    });
}

void Switch::slideTo(bool checked) {
    m_buttonImage
        .addPropTranslate(kSlideSlot, {.duration = m_animationLength, .to = {checked ? travel() : -travel(), 0}})
        .setEvent({*this, [this, checked] { change(checked); }});
}

void Switch::showState(bool checked) {
    m_state = checked;
    m_buttonImage.removeProp(kSlideSlot);
    m_buttonImage.show().setX(checked ? travel() : 0);
    m_onImage.setVisible(checked);
    m_offImage.setVisible(!checked);
}

void Switch::change(bool checked) {
    const bool differs = checked != m_state;
    showState(checked);
    if (differs)
        m_onChange(checked);
}

} // namespace ui
