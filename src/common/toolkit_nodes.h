#pragma once

#include "base/geometry.h"
#include "common/format.h"
#include "core/constants.h"
#include "core/object.h"

#include <string>
#include <vector>

namespace core {
class DrawingBase;
}

namespace ui {
class Node;
class Text;
} // namespace ui

namespace ToolKit {

struct TextStyle {
    float size = 0;
    base::Color color;
};

struct StyledText {
    std::string text;
    TextStyle style;
};

/// Shows the text; one wider than `maxLen` is cut to about that width and ends in "..".
void formatTextLength(std::string_view str, ui::Text& textNode, float maxLen);

/// Greys every picture and text from the node down.
void setNodeGray(core::DrawingBase& node);

/// A node just large enough for the texts, side by side.
core::Owned<ui::Node> createTexts(const std::vector<StyledText>& texts);

/// Adds the text with a value, in a style of its own, in place of its first "%s"; a text without one adds nothing.
///
/// It lines up all the parent's children, so remove the last line first. The line is centred unless `align` is left.
void formatRichText(core::DrawingBase& parentNode, std::string_view str, const common::FormatValue& replaceStr,
                    TextStyle defaultSizeAndColor, TextStyle specialSizeAndColor,
                    core::Align align = core::kAlignCenter);

} // namespace ToolKit
