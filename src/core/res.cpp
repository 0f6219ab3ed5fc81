/*
 * Fills m_picture for images and texts through the engine of the current run. An image settles its
 * file, frame, format and filter and then loads; a text gathers its changes in m_style and then
 * lays itself out again. Pickers and text defaults lie in the run's ResContext, so they end with
 * the run.
 */
#include "core/res.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/images.h"

namespace core {

namespace {

ResImage::Pickers& pickers() {
    return runtime().resources().pickers;
}

engine::TextStyle& textDefaults() {
    return runtime().resources().textDefaults;
}

std::string prefixOf(const std::string& fileName) {
    return pickers().path ? pickers().path(fileName) : std::string();
}

// The order is: what the caller asks, what is already kept, the picker, the usual. As `kept` is
// filled on return, a later setFile() no longer consults the format or filter picker.
template <class Choice>
void choose(std::optional<Choice>& kept, std::optional<Choice> asked, const ResImage::Picker<Choice>& picker,
            Choice usual, const std::string& fileName) {
    if (asked)
        kept = asked;
    if (!kept && picker)
        kept = picker(prefixOf(fileName), fileName);
    kept = kept.value_or(usual);
}

} // namespace

ResImage::ResImage(ImageSource file, std::optional<ImageFormat> format, std::optional<Filter> filter) {
    setFile(std::move(file), format, filter);
}

void ResImage::decodeAhead() const {
    runtime().engine().images().decodeAhead(m_picture);
}

void ResImage::setFile(ImageSource file, std::optional<ImageFormat> format, std::optional<Filter> filter) {
    m_file = std::move(file);
    // Follows the new source even when that has no frame; an old frame would give the new picture
    // a wrong size.
    m_frame = m_file.frame;
    choose(m_format, format, pickers().format, kRGBA8888, m_file.file);
    choose(m_filter, filter, pickers().filter, kFilterLinear, m_file.file);
    reloadImage();
}

// Asks the path picker again, so a reload follows a changed prefix; format and filter stay.
void ResImage::reloadImage() {
    m_picture = runtime().engine().images().load(prefixOf(m_file.file) + m_file.file);
}

void ResImage::setPathPicker(PathPicker picker) {
    pickers().path = std::move(picker);
}

void ResImage::setFormatPicker(Picker<ImageFormat> picker) {
    pickers().format = std::move(picker);
}

void ResImage::setFilterPicker(Picker<Filter> picker) {
    pickers().filter = std::move(picker);
}

// The defaults are copied into the text's own style, so changing them later leaves this text
// alone.
ResText::ResText(std::string str, const TextOptions& options) : m_str(std::move(str)) {
    const engine::TextStyle& usual = textDefaults();
    setStyle({.font = options.fontName.value_or(usual.font),
              .fontSize = options.fontSize.value_or(usual.fontSize),
              .color = options.color.value_or(usual.color),
              .align = options.align.value_or(usual.align),
              .box = options.size,
              .multiLines = options.multiLines == kTextMultiLines,
              .ellipsize = options.ellipsize,
              .outline = options.outline});
}

void ResText::setText(std::string str, std::optional<float> width, std::optional<Color> color) {
    m_str = std::move(str);
    // A text that is cut or wrapped keeps the width it was given; its last measure would only narrow it.
    const bool confined = m_style.ellipsize || m_style.multiLines;
    m_style.box.width = width.value_or(confined ? m_style.box.width : getWidth());
    m_style.color = color.value_or(m_style.color);
    layOut();
}

void ResText::setFontAndSize(std::optional<std::string> fontName, std::optional<float> fontSize) {
    m_style.font = std::move(fontName).value_or(m_style.font);
    m_style.fontSize = fontSize.value_or(m_style.fontSize);
    // Otherwise a size taken under the old font would stay on as the least size.
    m_style.box = {};
    layOut();
}

void ResText::setStyle(engine::TextStyle style) {
    m_style = std::move(style);
    layOut();
}

void ResText::layOut() {
    m_picture = runtime().engine().typesetter().layout(m_str, m_style);
}

// The cast holds as long as m_picture comes from layOut(), which the constructor already runs
// through setStyle().
const engine::Text& ResText::text() const {
    return static_cast<const engine::Text&>(*m_picture);
}

Rect ResText::getContent() const {
    return text().content();
}

int ResText::getLineCount() const {
    return text().lineCount();
}

void ResText::setDefaultColor(Color color) {
    textDefaults().color = color;
}

void ResText::setDefaultFontNameAndSize(std::string fontName, float fontSize) {
    textDefaults().font = std::move(fontName);
    textDefaults().fontSize = fontSize;
}

void ResText::setDefaultTextAlign(Align align) {
    textDefaults().align = align;
}

} // namespace core
