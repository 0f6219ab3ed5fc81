#pragma once

#include "core/image_source.h"
#include "ui/node.h"

#include <map>

namespace common {

using CharacterMap = std::map<char, core::ImageSource>;

/// The map of an atlas whose frames are `prefix`, the character and ".png", with "c" for "," and "p" for ".".
CharacterMap digitsOf(std::string_view atlasName, std::string_view prefix = {});

/// A text, most often a sum of money, drawn as a row of pictures. A character without a picture is skipped.
class ImageNumber : public ui::Node {
public:
    explicit ImageNumber(CharacterMap uiPath) : m_uiPath(std::move(uiPath)) {}

    /// `offdw` is the spacing after each picture, and `align` the anchor of each.
    void setNumber(std::string_view formatNumber, float offdw = 0, core::Align align = core::kAlignLeft);

    std::string shownText() const override { return m_shown; }

private:
    CharacterMap m_uiPath;
    std::string m_shown;
};

} // namespace common
