#include "ui/builders.h"

#include "core/game_string.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit_box.h"
#include "ui/radio_button.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/switch.h"
#include "ui/table_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace ui {
namespace {

using SceneLoader::getResPath;

/// Every key of the built-in kinds. A kind ignores those of the others, but one that nobody knows is a slip of the pen.
constexpr std::string_view kKnownKeys[] = {"name",
                                           "type",
                                           "time",
                                           "x",
                                           "y",
                                           "width",
                                           "height",
                                           "visible",
                                           "nodeAlign",
                                           "fillParentWidth",
                                           "fillParentHeight",
                                           "fillTopLeftX",
                                           "fillTopLeftY",
                                           "fillBottomRightX",
                                           "fillBottomRightY",
                                           "file",
                                           "file2",
                                           "packFile",
                                           "gridLeft",
                                           "gridRight",
                                           "gridTop",
                                           "gridBottom",
                                           "string",
                                           "fontSize",
                                           "fontName",
                                           "textAlign",
                                           "align",
                                           "color",
                                           "colorRed",
                                           "colorGreen",
                                           "colorBlue",
                                           "bold",
                                           "outline",
                                           "fit",
                                           "bgFile",
                                           "fgFile",
                                           "onFile",
                                           "offFile",
                                           "buttonFile"};

struct AlignName {
    Align align;
    std::string_view constant;
    std::string_view word;
};

constexpr AlignName kAlignNames[] = {{kAlignCenter, "kAlignCenter", "center"},
                                     {kAlignTop, "kAlignTop", "top"},
                                     {kAlignTopRight, "kAlignTopRight", "topRight"},
                                     {kAlignRight, "kAlignRight", "right"},
                                     {kAlignBottomRight, "kAlignBottomRight", "bottomRight"},
                                     {kAlignBottom, "kAlignBottom", "bottom"},
                                     {kAlignBottomLeft, "kAlignBottomLeft", "bottomLeft"},
                                     {kAlignLeft, "kAlignLeft", "left"},
                                     {kAlignTopLeft, "kAlignTopLeft", "topLeft"}};

/// The rim of a text, as a share of its font size.
constexpr float kOutlineShare = 0.09f;

void checkKeys(const LayoutNode& record) {
    for (const auto& [key, value] : record.keys) {
        if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) == std::end(kKnownKeys))
            record.fail(fmt::format("no such key as {}", key));
    }
}

std::optional<Color> hexColorIn(const LayoutNode& record, std::string_view key) {
    if (!record.has(key))
        return std::nullopt;

    const std::string written = record.text(key);
    const char* const last = written.data() + written.size();
    unsigned rgb = 0;
    if (written.size() != 7 || written[0] != '#' || std::from_chars(written.data() + 1, last, rgb, 16).ptr != last)
        record.fail(fmt::format("{}=\"{}\" is not a colour such as #ffd76a", key, written));
    return Color::hex(static_cast<int>(rgb));
}

std::optional<Color> textColorOf(const LayoutNode& record) {
    if (!record.has("colorRed") && !record.has("colorGreen") && !record.has("colorBlue"))
        return hexColorIn(record, "color");
    const auto channel = [&](std::string_view key) {
        return static_cast<int>(std::clamp(record.number(key), 0.0, 255.0));
    };
    return Color{channel("colorRed"), channel("colorGreen"), channel("colorBlue")};
}

/// The text itself, or the one that a name such as "STR_OK" or "dummy.STR_KNOCK" stands for.
std::string stringOf(const LayoutNode& record) {
    std::string written = record.text("string");
    if (!written.starts_with("STR_") && written.find(".STR_") == std::string::npos)
        return written;
    if (const std::string* text = GameString::get(written))
        return *text;
    record.fail(fmt::format("no such string as {}", written));
}

TextOptions textOptionsOf(const LayoutNode& record, std::string fontName = {}) {
    if (record.flag("bold"))
        fontName = fontName.empty() ? kFontTextBold : fmt::format("{} {}", kFontTextBold, fontName);

    TextOptions options{.size = {std::max(record.number("width"), 0.0), std::max(record.number("height"), 0.0)},
                        .align = alignIn(record, record.has("textAlign") ? "textAlign" : "align"),
                        .fontName = std::move(fontName),
                        .fontSize = record.findNumber("fontSize"),
                        .color = textColorOf(record)};
    if (const auto rim = hexColorIn(record, "outline"))
        options.outline = {.width = options.fontSize.value_or(kDefaultFontSize) * kOutlineShare, .color = *rim};
    return options;
}

TextFit fitOf(const LayoutNode& record) {
    if (!record.has("fit"))
        return TextFit::Grow;
    const std::string fit = record.text("fit");
    if ((fit != "shrink" && fit != "cut") || record.number("width") <= 0)
        record.fail("fit is shrink or cut, and needs a width");
    return fit == "shrink" ? TextFit::Shrink : TextFit::Cut;
}

ImageOptions imageOptionsOf(const LayoutNode& record) {
    return {.grid9 = record.findInsets({"gridLeft", "gridRight", "gridTop", "gridBottom"})};
}

Rect frameOf(const LayoutNode& record) {
    return {record.number("x"), record.number("y"), record.number("width"), record.number("height")};
}

template <class Widget, class... Args>
Owned<Widget> build(const LayoutNode& record, Args&&... args) {
    checkKeys(record);
    auto widget = make<Widget>(std::forward<Args>(args)...);
    SceneLoader::setBaseInfo(*widget, record);
    return widget;
}

/// The text kinds find their own size, and never fill.
template <class Widget, class... Args>
Owned<DrawingBase> buildText(const LayoutNode& record, Args&&... args) {
    checkKeys(record);
    auto widget = make<Widget>(stringOf(record), std::forward<Args>(args)...);
    widget->setName(record.text("name"));
    widget->setPos({record.number("x"), record.number("y")});
    widget->setAlign(alignIn(record, "nodeAlign").value_or(kAlignTopLeft));
    widget->setVisible(record.flag("visible"));
    return widget;
}

template <class Widget>
Owned<DrawingBase> loadPlain(const LayoutNode& record) {
    return build<Widget>(record);
}

Owned<DrawingBase> loadImage(const LayoutNode& record) {
    return build<Image>(record, getResPath(record, record.requiredText("file")), imageOptionsOf(record));
}

Owned<DrawingBase> loadButton(const LayoutNode& record) {
    return build<Button>(record, getResPath(record, record.requiredText("file")),
                         getResPath(record, record.text("file2")), imageOptionsOf(record));
}

Owned<DrawingBase> loadText(const LayoutNode& record) {
    return buildText<Text>(record, textOptionsOf(record, record.text("fontName")), fitOf(record));
}

template <class Widget>
Owned<DrawingBase> loadTextBox(const LayoutNode& record) {
    return buildText<Widget>(record, textOptionsOf(record));
}

template <Direction direction, bool autoPositionChildren>
Owned<DrawingBase> loadScrollView(const LayoutNode& record) {
    // Only the signal sets the two classes apart, so every list of a layout can ask for more rows.
    auto view = build<ScrollViewEx>(record, frameOf(record), autoPositionChildren);
    view->setDirection(direction);
    return view;
}

template <class Table>
Owned<DrawingBase> loadTable(const LayoutNode& record) {
    return build<Table>(record, frameOf(record));
}

template <class Item>
Owned<DrawingBase> loadGroupItem(const LayoutNode& record) {
    if (record.has("file") && record.has("file2"))
        return build<Item>(record, ItemImages{record.text("file"), record.text("file2")});
    return build<Item>(record);
}

Owned<DrawingBase> loadSlider(const LayoutNode& record) {
    const SliderImages images{record.text("bgFile"), record.text("fgFile"), record.text("buttonFile")};
    return build<Slider>(record, SliderOptions{frameOf(record).size(), images, imageOptionsOf(record).grid9});
}

Owned<DrawingBase> loadSwitch(const LayoutNode& record) {
    const SwitchImages images{record.text("onFile"), record.text("offFile"), record.text("buttonFile")};
    return build<Switch>(record, SwitchOptions{frameOf(record).size(), images});
}

} // namespace

std::optional<Align> alignIn(const LayoutNode& record, std::string_view key) {
    if (!record.has(key))
        return std::nullopt;
    const std::string written = record.text(key);
    for (const AlignName& name : kAlignNames) {
        if (written == name.constant || written == name.word)
            return name.align;
    }
    record.fail(fmt::format("{}=\"{}\" is not an alignment", key, written));
}

LoadFuncMap builtInKinds() {
    return {{"", loadPlain<Node>},
            {"View", loadPlain<Node>},
            {"Image", loadImage},
            {"Button", loadButton},
            {"Text", loadText},
            {"TextView", loadTextBox<TextView>},
            {"EditText", loadTextBox<EditText>},
            {"EditTextView", loadTextBox<EditTextView>},
            {"ScrollView", loadScrollView<kVertical, false>},
            {"AutoScrollView", loadScrollView<kVertical, true>},
            {"ScrollViewHor", loadScrollView<kHorizontal, false>},
            {"AutoScrollViewHor", loadScrollView<kHorizontal, true>},
            {"ListView", loadTable<ListView>},
            {"ViewPager", loadTable<ViewPager>},
            {"Slider", loadSlider},
            {"Switch", loadSwitch},
            {"CheckBoxGroup", loadPlain<CheckBoxGroup>},
            {"CheckBox", loadGroupItem<CheckBox>},
            {"RadioButtonGroup", loadPlain<RadioButtonGroup>},
            {"RadioButton", loadGroupItem<RadioButton>}};
}

} // namespace ui
