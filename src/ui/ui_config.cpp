/*
 * Keeps the widgets' default looks and measures in one object per run, and lets UIConfig change it
 * field by field. Widgets read it through defaults(), many of them as they are constructed. For
 * sliders and switches, empty images are filled in from the built-in set before they are stored.
 */
#include "ui/ui_config.h"

#include "ui/context.h"

namespace ui {

WidgetDefaults& defaults() {
    return runState<WidgetDefaults>();
}

// Returns one of its arguments by reference, so the result must not outlive them. Both imagesOr()
// overloads copy it into a struct at once.
const ImageSource& imageOr(const ImageSource& wanted, const ImageSource& fallback) {
    return wanted.empty() ? fallback : wanted;
}

SliderImages imagesOr(const SliderImages& wanted, const SliderImages& fallback) {
    return {imageOr(wanted.bg, fallback.bg), imageOr(wanted.fg, fallback.fg), imageOr(wanted.button, fallback.button)};
}

SwitchImages imagesOr(const SwitchImages& wanted, const SwitchImages& fallback) {
    return {imageOr(wanted.on, fallback.on), imageOr(wanted.off, fallback.off),
            imageOr(wanted.button, fallback.button)};
}

namespace UIConfig {

// Stored as given: unlike the slider's and the switch's, an empty image here is not replaced by
// the built-in one.
void setCheckBoxImages(ImageSource unchecked, ImageSource checked) {
    defaults().checkBox = {std::move(unchecked), std::move(checked)};
}

void setRadioButtonImages(ImageSource unchecked, ImageSource checked) {
    defaults().radioButton = {std::move(unchecked), std::move(checked)};
}

// Gaps are filled from a fresh WidgetDefaults, not from the present settings: passing only a
// button also puts the two other images back to the built-in ones.
void setSliderImages(const SliderImages& images) {
    defaults().slider = imagesOr(images, WidgetDefaults().slider);
}

void setSwitchImages(const SwitchImages& images) {
    defaults().toggle.images = imagesOr(images, SwitchDefaults().images);
}

// Replaces text and colour together, so a hint given with text alone returns to the built-in grey.
void setEditTextHintText(Hint hint) {
    defaults().editText.hint = std::move(hint);
}

void setEditTextMaxClickOffset(std::optional<float> offset) {
    defaults().editText.maxClickOffset = offset;
}

void setEditTextViewHintText(Hint hint) {
    defaults().editTextView.hint = std::move(hint);
}

void setEditTextViewMaxClickOffset(std::optional<float> offset) {
    defaults().editTextView.maxClickOffset = offset;
}

// Reaches lists, grids and plain tables that have no value of their own.
void setTableViewScorllBarWidth(float width) {
    defaults().tableScrollBarWidth = width;
}

void setTableViewMaxClickOffset(float offset) {
    defaults().tableMaxClickOffset = offset;
}

// Stores a value even when called without one, so from then on lists no longer follow the width
// set for tables. setListViewMaxClickOffset() does the same for clicks.
void setListViewScrollBarWidth(float width) {
    defaults().listView.scrollBarWidth = width;
}

void setListViewMaxClickOffset(float offset) {
    defaults().listView.maxClickOffset = offset;
}

void setViewPagerScrollBarWidth(float width) {
    defaults().viewPager.scrollBarWidth = width;
}

void setViewPagerMaxClickOffset(float offset) {
    defaults().viewPager.maxClickOffset = offset;
}

void setScrollViewScrollBarWidth(float width) {
    defaults().scrollViewBarWidth = width;
}

void setScrollBarImage(ImageSource image) {
    defaults().scrollBar.image = std::move(image);
}

void setScrollBarInvisibleTime(Millis time) {
    defaults().scrollBar.invisibleTime = time;
}

void setScrollBarSmallestLength(double length) {
    defaults().scrollBar.smallestLength = length;
}

void setScrollerFlippingFrames(double frames) {
    defaults().scroller.flippingFrames = frames;
}

void setScrollerFlippingSpeedFactor(double factor) {
    defaults().scroller.flippingSpeedFactor = factor;
}

void setScrollerFlippingOverFactor(double factor) {
    defaults().scroller.flippingOverFactor = factor;
}

void setScrollerReboundFrames(double frames) {
    defaults().scroller.reboundFrames = frames;
}

void setScrollerUnitTurningFactor(double factor) {
    defaults().scroller.unitTurningFactor = factor;
}

} // namespace UIConfig
} // namespace ui
