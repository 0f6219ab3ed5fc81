/*
 * Builds and changes text nodes: shortens a text to a width, greys a tree, and sets pieces of
 * different styles side by side. The two functions that build a line first add its pieces,
 * measuring each one, and then place all children in one go.
 */
#include "common/toolkit_nodes.h"

#include "common/toolkit.h"
#include "ui/node.h"
#include "ui/text.h"

#include <algorithm>

namespace ToolKit {

namespace {

ui::Text& addText(core::DrawingBase& parent, std::string_view text, TextStyle style) {
    return parent.add<ui::Text>(
        text,
        core::TextOptions{.align = core::kAlignLeft, .fontName = "", .fontSize = style.size, .color = style.color});
}

void lineUpChildren(core::DrawingBase& parent, float x) {
    // Each child starts where the one before it ends, in the order of the parent's list.
    for (core::DrawingBase* child : parent.getChildren()) {
        child->setPos(x, 0);
        x += child->getSize().width;
    }
}

} // namespace

void formatTextLength(std::string_view str, ui::Text& textNode, float maxLen) {
    textNode.setText(str);
    const float width = textNode.getTextSize().width;
    // The second test keeps a width of 0 out of the division below, even when `maxLen` is
    // negative.
    if (width <= maxLen || width <= 0)
        return;
    // The cut assumes that width grows evenly with bytes: a text of 30 bytes, 300 wide, with
    // `maxLen` 200 gives 66 percent and a limit of 19 bytes. The dots come on top of that.
    const int percent = int(maxLen * 100 / width);
    textNode.setText(utf8_subStringByLen(str, int(std::ssize(str) * percent / 100)) + "..");
}

void setNodeGray(core::DrawingBase& node) {
    // Other nodes are not changed themselves, but their children are still visited.
    if (auto* picture = dynamic_cast<core::DrawingImage*>(&node))
        picture->setGray(true);
    for (core::DrawingBase* child : node.getChildren())
        setNodeGray(*child);
}

core::Owned<ui::Node> createTexts(const std::vector<StyledText>& texts) {
    auto node = core::make<ui::Node>();
    base::Size total;
    for (const auto& [text, style] : texts) {
        ui::Text& piece = addText(*node, text, style);
        piece.setAlign(core::kAlignLeft);
        // Widths add up and the tallest piece sets the height: 30 by 20 and 50 by 28 give 80 by
        // 28.
        total = {total.width + piece.getSize().width, std::max(total.height, piece.getSize().height)};
    }
    lineUpChildren(*node, 0);
    node->setSize(total);
    return node;
}

void formatRichText(core::DrawingBase& parentNode, std::string_view str, const common::FormatValue& replaceStr,
                    TextStyle defaultSizeAndColor, TextStyle specialSizeAndColor, core::Align align) {
    constexpr std::string_view kPlaceholder = "%s";
    const std::size_t place = str.find(kPlaceholder);
    if (place == std::string_view::npos)
        return;

    float width = 0;
    if (const auto before = str.substr(0, place); !before.empty())
        width += addText(parentNode, before, defaultSizeAndColor).getSize().width;
    width += addText(parentNode, replaceStr.text, specialSizeAndColor).getSize().width;
    if (const auto after = str.substr(place + kPlaceholder.size()); !after.empty())
        width += addText(parentNode, after, defaultSizeAndColor).getSize().width;
    lineUpChildren(parentNode, align == core::kAlignLeft ? 0 : (parentNode.getSize().width - width) / 2);
}

} // namespace ToolKit
