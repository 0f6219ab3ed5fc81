#include "ui/edit_box.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "ui/native_text_view.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr std::string_view kBlank = " ";
constexpr float kMaxClickOffset = 5;
constexpr float kMaxClickOffsetOnIos = 20;

std::string maskTextValue(std::string_view text) {
    const auto blanks = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
    return std::string(text.size() - blanks, '*');
}

bool hidesText(InputFlag flag) {
    return flag == kEditBoxInputFlagPassword || flag == kEditBoxInputFlagVisiblePassword;
}

} // namespace

EditBox::EditBox(DrawingBase& box, Lines lines, std::string_view str, const engine::TextStyle& style)
    : m_box(box),
      m_lines(lines),
      m_editor(runtime().engine().editor()),
      m_nativeView(runtime().engine().platform() == kPlatformIOS ? &box.own<NativeTextView>() : nullptr),
      m_held(orBlank(str)),
      m_hint(usual().hint),
      m_textColor(style.color),
      m_fontSize(style.fontSize) {
    setMaxClickOffset();
}

const EditBoxDefaults& EditBox::usual() const {
    return m_lines == Lines::One ? defaults().editText : defaults().editTextView;
}

void EditBox::setMaxClickOffset(std::optional<float> offset) {
    const float builtIn = m_nativeView ? kMaxClickOffsetOnIos : kMaxClickOffset;
    m_maxClickOffset = offset.value_or(usual().maxClickOffset.value_or(builtIn));
}

void EditBox::setMinLength(int minLength, std::string tips) {
    m_native.minLength = minLength;
    m_native.minLengthTips = std::move(tips);
}

void EditBox::setHintText(std::string_view hint, std::optional<Color> color) {
    const bool empty = m_held == kBlank || m_held == m_hint.text;
    m_hint = {orBlank(hint), color.value_or(usual().hint.color)};
    if (empty || m_held == m_hint.text)
        setValue(m_hint.text);
}

std::string EditBox::value() const {
    if (m_held != m_hint.text)
        return m_held;
    return m_lines == Lines::One ? " " : "";
}

void EditBox::setValue(std::string_view str, TextChange change) {
    if (str != m_hint.text)
        m_textColor = change.color.value_or(m_textColor);

    // On iOS an emptied line stays blank: it lies under the native view.
    const bool showsHint = str == m_hint.text || (str.empty() && m_lines == Lines::One && !m_nativeView);
    m_held = showsHint ? m_hint.text : orBlank(str);
    change.color = showsHint ? m_hint.color : m_textColor;
    render(!showsHint && isPassword() ? maskTextValue(m_held) : m_held, change);
}

void EditBox::recolor(Color color) {
    m_textColor = color;
    setValue(std::string(m_held));
}

bool EditBox::isPassword() const {
    return m_lines == Lines::One && (hidesText(m_inputType) || hidesText(m_native.flag));
}

void EditBox::trackTap(const TouchEvent& touch) {
    if (touch.action == kFingerDown)
        m_downPoint = touch.point;
    if (touch.action != kFingerUp || !m_downPoint)
        return;

    const Vec2 travel = touch.point - *std::exchange(m_downPoint, std::nullopt);
    if (m_enable && touch.inside() && std::max(std::abs(travel.x), std::abs(travel.y)) <= m_maxClickOffset)
        openEditor();
}

void EditBox::openEditor() {
    engine::EditRequest request{.text = value(), .flag = m_inputType, .maxLength = m_maxLength};
    if (m_nativeView)
        openNativeTextView(request);
    m_editor.open(std::move(request),
                  m_box.guard([this](const std::string& text, bool confirmed) { onEditorClosed(text, confirmed); }));
}

void EditBox::openNativeTextView(engine::EditRequest& request) {
    if (request.text == m_hint.text)
        request.text.clear();
    request.title = m_native.title;
    request.mode = m_native.mode;
    request.returnKey = m_native.returnType;
    if (!hidesText(m_inputType))
        request.flag = m_native.flag;

    // A single line reports the rectangle of its first tap ever after.
    if (m_lines == Lines::Many || !m_nativeView->isPlaced())
        m_nativeView->placeOver(m_box);
    m_nativeView->open(m_native, m_fontSize, m_textColor);
    setValue("");
}

void EditBox::onEditorClosed(const std::string& text, bool confirmed) {
    // The native view of iOS answers a cancelled input like any other.
    if (!confirmed && !m_nativeView)
        return;

    const bool empty = text.empty() || (m_nativeView && text == kBlank);
    setValue(empty ? m_hint.text : text);
    onTextChange();
    if (m_nativeView)
        m_nativeView->answered();
}

void EditBox::onTextChange() {
    m_onTextChange(value());
    if (m_box.alive() && m_lines == Lines::One && m_held == kBlank)
        setValue(m_hint.text);
}

EditText::EditText(std::string_view str, const TextOptions& options)
    : Text(str, options, TextFit::Cut), EditBox(*this, Lines::One, str, getStyle()) {
    setEventTouch({*this, [this](const TouchEvent& touch) { trackTap(touch); }});
}

void EditText::dtor() {
    closeEditor();
    Text::dtor();
}

EditTextView::EditTextView(std::string_view str, const TextOptions& options)
    : TextView(str, options), EditBox(*this, Lines::Many, str, getStyle()) {}

void EditTextView::dtor() {
    closeEditor();
    TextView::dtor();
}

void EditTextView::onEventTouch(const TouchEvent& touch) {
    TextView::onEventTouch(touch);
    trackTap(touch);
}

} // namespace ui
