/*
 * Declares what widgets start with, as plain structs whose member initialisers are the built-in
 * values, and the functions that change them. WidgetDefaults gathers the structs, and defaults()
 * gives access to the one in use. Because the built-in values live in the initialisers, a freshly
 * constructed struct always supplies them, and the setters' default arguments rely on that.
 */
#pragma once

#include "core/image_source.h"
#include "ui/scroller.h"

#include <vector>

namespace ui {

/// The two looks of a check box or a radio button.
struct ItemImages {
    ImageSource unchecked;
    ImageSource checked;
};

/// In a widget's own images, an empty one takes the default.
struct SliderImages {
    ImageSource bg;
    ImageSource fg;
    ImageSource button;
};

struct SwitchImages {
    ImageSource on;
    ImageSource off;
    ImageSource button;
};

// setSwitchImages() replaces only `images`; the timings and the pending images can be changed
// through defaults().
struct SwitchDefaults {
    SwitchImages images{"ui/switchOn.png", "ui/switchOff.png", "ui/switchButton.png"};
    Millis animationLength{150};
    // Eight images at an interval of 60 ms make a round of 480 ms.
    std::vector<ImageSource> pendingAnimationImages{"ui/switchPendingImages/1.png", "ui/switchPendingImages/2.png",
                                                    "ui/switchPendingImages/3.png", "ui/switchPendingImages/4.png",
                                                    "ui/switchPendingImages/5.png", "ui/switchPendingImages/6.png",
                                                    "ui/switchPendingImages/7.png", "ui/switchPendingImages/8.png"};
    Millis pendingAnimationImagesInterval{60};
    ImageSource staticPendingAnimationImage = "ui/switchPendingImages/static.png";
};

struct Hint {
    // One blank rather than nothing, just as orBlank() gives for an empty text.
    std::string text = " ";
    Color color{128, 128, 128};
};

struct EditBoxDefaults {
    Hint hint;
    std::optional<float> maxClickOffset; ///< 5 when absent, and 20 on iOS
};

/// What is absent is as for a TableView.
struct TableDefaults {
    // Absent and 0 differ: 0 is a width of its own, while an absent one takes tableScrollBarWidth
    // when the widget is made.
    std::optional<float> scrollBarWidth;
    std::optional<float> maxClickOffset;
};

struct ScrollBarDefaults {
    ImageSource image = "ui/scroll.png";
    Millis invisibleTime{300};
    double smallestLength = 8;
};

struct ToastDefaults {
    // Copied when the Toast is constructed, whereas the image and the font values below are looked
    // up for each text toast.
    Millis displayTime{1500};
    ImageSource image = "ui/shade.png";
    // These three may stay absent; the text is then made without them, unless the caller's options
    // name them.
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<Color> color;
};

/// What new widgets start with. A change reaches only those made afterwards, and ends with the run.
struct WidgetDefaults {
    ItemImages checkBox{"ui/checkBox1.png", "ui/checkBox2.png"};
    ItemImages radioButton{"ui/radioButton1.png", "ui/radioButton2.png"};
    SliderImages slider{"ui/sliderBg.png", "ui/sliderFg.png", "ui/sliderBtn.png"};
    SwitchDefaults toggle;
    EditBoxDefaults editText;
    EditBoxDefaults editTextView;
    // The fallback for every kind of table. With 8 here and listView.scrollBarWidth at 4, a new
    // list gets 4 and a new grid 8.
    float tableScrollBarWidth = 8;
    float tableMaxClickOffset = 5;
    TableDefaults listView;
    // Has no setter in UIConfig, so grids follow the table values unless this is changed through
    // defaults().
    TableDefaults gridView;
    // ViewPager reads only maxClickOffset from this and passes a width of 0 itself.
    TableDefaults viewPager;
    float scrollViewBarWidth = 0;
    float textViewBarWidth = 0;
    ScrollBarDefaults scrollBar;
    ScrollerTuning scroller;
    ToastDefaults toast;
};

// The reference is to the live object, so writing through it has the same effect as the setters
// below.
WidgetDefaults& defaults();

/// Changes the defaults. A call without a value restores the built-in one.
namespace UIConfig {

// Both images must be given: this setter and the radio button's have no default arguments.
void setCheckBoxImages(ImageSource unchecked, ImageSource checked);
void setRadioButtonImages(ImageSource unchecked, ImageSource checked);
// Without an argument all three images are empty, and each is then filled with its built-in one.
void setSliderImages(const SliderImages& images = {});
void setSwitchImages(const SwitchImages& images = {});

void setEditTextHintText(Hint hint = {});
// Without an argument the value becomes absent again, rather than a fixed number.
void setEditTextMaxClickOffset(std::optional<float> offset = {});
void setEditTextViewHintText(Hint hint = {});
void setEditTextViewMaxClickOffset(std::optional<float> offset = {});

// The default argument is evaluated at each call from a new WidgetDefaults, so it gives 8 whatever
// has been set before.
void setTableViewScorllBarWidth(float width = WidgetDefaults().tableScrollBarWidth);
void setTableViewMaxClickOffset(float offset = WidgetDefaults().tableMaxClickOffset);
// Takes the tables' built-in width, since a list's own is absent in a new WidgetDefaults.
void setListViewScrollBarWidth(float width = WidgetDefaults().tableScrollBarWidth);
void setListViewMaxClickOffset(float offset = WidgetDefaults().tableMaxClickOffset);
/// A pager has no bar, whatever is set.
void setViewPagerScrollBarWidth(float width = 0);
void setViewPagerMaxClickOffset(float offset = WidgetDefaults().tableMaxClickOffset);
void setScrollViewScrollBarWidth(float width = 0);

void setScrollBarImage(ImageSource image = ScrollBarDefaults().image);
void setScrollBarInvisibleTime(Millis time = ScrollBarDefaults().invisibleTime);
void setScrollBarSmallestLength(double length = ScrollBarDefaults().smallestLength);

// The scroller's built-in values come from ScrollerTuning itself, so they need changing only
// there.
void setScrollerFlippingFrames(double frames = ScrollerTuning().flippingFrames);
void setScrollerFlippingSpeedFactor(double factor = ScrollerTuning().flippingSpeedFactor);
void setScrollerFlippingOverFactor(double factor = ScrollerTuning().flippingOverFactor);
void setScrollerReboundFrames(double frames = ScrollerTuning().reboundFrames);
void setScrollerUnitTurningFactor(double factor = ScrollerTuning().unitTurningFactor);

} // namespace UIConfig

/// `wanted`, or `fallback` when that is empty.
const ImageSource& imageOr(const ImageSource& wanted, const ImageSource& fallback);
// Chosen image by image: if `wanted` has only a button, the background and the foreground come
// from `fallback`.
SliderImages imagesOr(const SliderImages& wanted, const SliderImages& fallback);
SwitchImages imagesOr(const SwitchImages& wanted, const SwitchImages& fallback);

} // namespace ui
