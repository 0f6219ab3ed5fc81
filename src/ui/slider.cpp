#include "ui/slider.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kUprightSlot = 1;
constexpr Color kHeld{128, 128, 128};

} // namespace

Slider::Slider(const SliderOptions& options)
    : m_bg(add<Image>(imageOr(options.images.bg, defaults().slider.bg), ImageOptions{options.grid9})),
      m_fg(add<Image>(imageOr(options.images.fg, defaults().slider.fg), ImageOptions{options.grid9})),
      m_button(add<Image>(imageOr(options.images.button, defaults().slider.button))) {
    const Size natural = m_bg.getSize();
    m_bg.setFillParent();
    m_fg.setFillParent();
    m_button.setAlign(kAlignLeft);
    m_bg.setEventTouch({*this, [this](const TouchEvent& touch) { onTrackTouch(touch); }});
    m_button.setEventTouch({*this, [this](const TouchEvent& touch) { onThumbTouch(touch); }});

    setSize(options.size.width >= 1 ? options.size.width : natural.width,
            options.size.height >= 1 ? options.size.height : natural.height);
    if (options.isVertical)
        addPropRotateSolid(kUprightSlot, -90, Vec2(0, getSize().height / 2));
}

void Slider::setImages(const SliderImages& images) {
    const SliderImages chosen = imagesOr(images, defaults().slider);
    m_bg.setFile(chosen.bg);
    m_fg.setFile(chosen.fg);
    m_button.setFile(chosen.button);
}

void Slider::setProgress(double progress) {
    m_progress = progress > 0 ? std::min(progress, 1.0) : 0;
    const auto filled = static_cast<float>(getSize().width * m_progress);
    m_button.setX(filled - m_button.getSize().width / 2);
    m_fg.setClip({0, 0, filled, m_button.getSize().height});
}

double Slider::shareAt(Vec2 point) const {
    const auto fromScreen = toScreen().inverse();
    return fromScreen && getSize().width > 0 ? static_cast<double>((*fromScreen)(point).x) / getSize().width : 0;
}

void Slider::onTrackTouch(const TouchEvent& touch) {
    if (touch.action == kFingerDown)
        setProgress(shareAt(touch.point));
    onThumbTouch(touch);
}

void Slider::onThumbTouch(const TouchEvent& touch) {
    if (touch.action == kFingerDown) {
        m_draggedShare = shareAt(touch.point);
        m_button.setColor(kHeld);
        return;
    }

    dragTo(shareAt(touch.point));
    if (touch.ends()) {
        m_button.setColor(Color());
        m_btnCallback(m_progress);
    }
}

void Slider::dragTo(double share) {
    const double onTrack = std::clamp(share, 0.0, 1.0);
    const bool beyondEnd = onTrack != share;
    if (beyondEnd && m_progress == onTrack)
        return;

    setProgress(beyondEnd ? onTrack : m_progress + share - m_draggedShare);
    m_draggedShare = onTrack;
    m_changeCallback(m_progress);
}

} // namespace ui
