#include "common/ui_factory.h"

namespace common::UIFactory {

using core::make;
using core::Owned;

core::TextOptions TextParams::options() const {
    return {.size = {width, height}, .align = align, .fontName = font, .fontSize = size, .color = color};
}

Owned<ui::Text> createText(const TextParams& params) {
    return make<ui::Text>(params.text, params.options());
}

Owned<ui::TextView> createTextView(const TextParams& params) {
    return make<ui::TextView>(params.text, params.options());
}

Owned<ui::EditText> createEditText(const TextParams& params) {
    return make<ui::EditText>(params.text, params.options());
}

Owned<ui::EditTextView> createEditTextView(const TextParams& params) {
    return make<ui::EditTextView>(params.text, params.options());
}

Owned<ui::Image> createImage(core::ImageSource file, const core::ImageOptions& options) {
    return file.empty() ? nullptr : make<ui::Image>(std::move(file), options);
}

Owned<ui::Images> createImages(const std::vector<core::ImageSource>& files, const core::ImageOptions& options) {
    return files.empty() ? nullptr : make<ui::Images>(files, options);
}

Owned<ui::Button> createButton(core::ImageSource normalFile, core::ImageSource disableFile,
                               const core::ImageOptions& options) {
    return normalFile.empty() ? nullptr : make<ui::Button>(std::move(normalFile), std::move(disableFile), options);
}

} // namespace common::UIFactory
