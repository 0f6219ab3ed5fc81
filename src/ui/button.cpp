#include "ui/button.h"

#include "ui/context.h"

#include <cmath>

namespace ui {
namespace {

constexpr Color kDimmed{220, 220, 220};
constexpr int kReleaseSlot = 1234;
constexpr int kPressSlot = 4321;
constexpr double kPressedScale = 1.05;
constexpr Millis kPressTime = 200ms;

/// A button that a list has carried this far under the finger was dragged, not tapped.
constexpr float kCarryLimit = 50;

std::vector<ImageSource> filesOf(ImageSource normalFile, ImageSource disableFile) {
    std::vector<ImageSource> files{std::move(normalFile)};
    if (!disableFile.empty())
        files.push_back(std::move(disableFile));
    return files;
}

/// The middle, because the button's own press scale shifts its corners.
Vec2 placeOf(const DrawingBase& button) {
    return button.convertPointToSurface(button.getSize().center());
}

} // namespace

Button::Button(ImageSource normalFile, const ImageOptions& options) : Button(std::move(normalFile), {}, options) {}

Button::Button(ImageSource normalFile, ImageSource disableFile, const ImageOptions& options)
    : Images(filesOf(std::move(normalFile), std::move(disableFile)), options) {
    setEventTouch({*this, [this](const TouchEvent& touch) { onClick(touch); }});
}

void Button::setOnClick(Callback<void()> callback, ButtonResponse responseType) {
    m_onClick = std::move(callback);
    m_onClickAt = {};
    m_responseType = responseType;
}

void Button::setOnClick(TouchCallback callback, ButtonResponse responseType) {
    m_onClick = {};
    m_onClickAt = std::move(callback);
    m_responseType = responseType;
}

void Button::performClick(const TouchEvent& touch) {
    if (m_onClickAt)
        m_onClickAt(touch);
    else
        m_onClick();
}

void Button::setEnable(bool enable) {
    m_enable = enable;
    // A disabled button will not hear the lift that would have shrunk it again.
    if (!enable) {
        m_press.reset();
        removeProp(kPressSlot);
    }
    showEnable(enable, false);
}

void Button::showEnable(bool enabled, bool animate) {
    if (!m_changesLook)
        return;
    if (getImageCount() > 1)
        showEnableWithDisableImage(enabled);
    else
        showEnableWithoutDisableImage(enabled, animate);
}

void Button::showEnableWithDisableImage(bool enabled) {
    setImageIndex(enabled ? 0 : 1);
}

void Button::showEnableWithoutDisableImage(bool enabled, bool animate) {
    setColor(enabled ? Color() : kDimmed);
    if (!animate || !m_animates)
        return;

    if (enabled) {
        removeProp(kPressSlot);
        addPropScale(kReleaseSlot, {.duration = kPressTime, .from = kPressedScale, .pivot = kCenterDrawing})
            .setEvent({*this, [this] { removeProp(kReleaseSlot); }});
    } else {
        removeProp(kReleaseSlot);
        addPropScale(kPressSlot, {.duration = kPressTime, .to = kPressedScale, .pivot = kCenterDrawing});
    }
}

void Button::onClick(const TouchEvent& touch) {
    if (!m_enable)
        return;

    if (touch.action == kFingerDown) {
        m_press = Press{placeOf(*this)};
        showEnable(false, true);
    } else if (m_press && touch.action == kFingerMove) {
        onFingerMove(touch);
    } else if (m_press) {
        onFingerUp(touch);
    }
}

void Button::onFingerMove(const TouchEvent& touch) {
    if (!std::exchange(m_press->moved, true))
        showEnable(m_responseType == kButtonUpInside && !touch.inside(), false);
    m_press->valid = isClickValid();
}

void Button::onFingerUp(const TouchEvent& touch) {
    const bool valid = isClickValid();
    m_press.reset();
    showEnable(true, true);

    const bool responds = m_responseType == kButtonUpAnywhere || touch.inside() == (m_responseType == kButtonUpInside);
    if (touch.action != kFingerUp || !responds || !(m_onClick || m_onClickAt))
        return;
    if (m_sounds)
        hooks().playClickSound();
    if (valid)
        performClick(touch);
}

bool Button::isClickValid() const {
    const Vec2 carried = placeOf(*this) - m_press->startPos;
    return m_press->valid && std::abs(carried.x) < kCarryLimit && std::abs(carried.y) < kCarryLimit;
}

} // namespace ui
