#pragma once

#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/table_view.h"

#include <concepts>

/// Widgets with the hall's defaults. Whatever needs none, animators and props too, is made with core::make().
namespace common::UIFactory {

struct TextParams {
    std::string_view text{};
    float size = 24;
    float width = 0;
    float height = 0;
    core::Align align = core::kAlignLeft;
    core::Color color{255, 255, 255};
    std::string font{};

    core::TextOptions options() const;
};

core::Owned<ui::Text> createText(const TextParams& params);
core::Owned<ui::TextView> createTextView(const TextParams& params);
core::Owned<ui::EditText> createEditText(const TextParams& params);
core::Owned<ui::EditTextView> createEditTextView(const TextParams& params);

// These three give null without a picture.
core::Owned<ui::Image> createImage(core::ImageSource file, const core::ImageOptions& options = {});
core::Owned<ui::Images> createImages(const std::vector<core::ImageSource>& files,
                                     const core::ImageOptions& options = {});
core::Owned<ui::Button> createButton(core::ImageSource normalFile, core::ImageSource disableFile = {},
                                     const core::ImageOptions& options = {});

/// A ListView, GridView, ViewPager or TableView that keeps the views of its items. It gets no adapter for no items.
template <std::derived_from<ui::TableView> View, class... Flags>
core::Owned<View> createList(core::Rect frame, int count, ui::Adapter::MakeView makeView, Flags... flags) {
    auto view = core::make<View>(frame, flags...);
    if (count > 0 && makeView)
        view->setAdapter(core::make<ui::CacheAdapter>(count, std::move(makeView)));
    return view;
}

} // namespace common::UIFactory
