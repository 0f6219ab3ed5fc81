/*
 * Turns XML into a tree of LayoutNode in one recursive pass. For each element the written
 * attributes are stored first, then the short forms are spelled out, then the defaults are filled
 * in. All these later steps use emplace(), which leaves an existing key alone, so whatever the
 * layout writes in full wins. Any fault throws a LayoutError and no partial tree is returned.
 */
#include "ui/layout.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <sstream>

namespace ui {
namespace {

using FourKeys = std::array<const char*, 4>;

constexpr FourKeys kGridKeys{"gridLeft", "gridRight", "gridTop", "gridBottom"};
// The order is left, right, top, bottom, as in kGridKeys, and not corner by corner.
constexpr FourKeys kFillRegionKeys{"fillTopLeftX", "fillBottomRightX", "fillTopLeftY", "fillBottomRightY"};

/// The `type` that an editor writes: 0 for a container, above 0 for a widget. Only View may lack a builder, so every
/// kind that is not listed counts as a widget and a misspelt one is an error.
int typeOf(std::string_view kind) {
    constexpr int kOtherWidget = 8;
    constexpr std::pair<std::string_view, int> kTypes[] = {{"View", 0},     {"ScrollView", 0},  {"Image", 1},
                                                           {"Button", 2},   {"Text", 4},        {"TextView", 5},
                                                           {"EditText", 6}, {"EditTextView", 7}};
    for (const auto& [name, type] : kTypes) {
        if (name == kind)
            return type;
    }
    return kOtherWidget;
}

std::optional<std::string> takeKey(LayoutNode& node, const char* key) {
    // Extracting removes the short form, so readers of the finished node meet the long keys alone.
    auto entry = node.keys.extract(key);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

/// `grid="24"` or `grid="24 24 0 0"`: one value for all four keys, or left, right, top and bottom.
void spellOutSides(LayoutNode& node, const char* shortKey, const FourKeys& keys) {
    const auto written = takeKey(node, shortKey);
    if (!written)
        return;

    std::vector<std::string> values;
    std::istringstream words(*written);
    for (std::string word; words >> word;)
        values.push_back(word);
    // A blank value gives no words and fails here too, which keeps the modulo below from dividing
    // by zero. Whether each word is a number is checked later, when findNumber() reads it.
    if (values.size() != 1 && values.size() != keys.size())
        node.fail(fmt::format("{} takes one number or four", shortKey));

    // One value serves every side, since side % 1 is 0; with four, each side takes its own.
    // grid="24" beside gridTop="0" gives 24 on three sides and 0 at the top.
    for (std::size_t side = 0; side < keys.size(); ++side)
        node.keys.emplace(keys[side], values[side % values.size()]);
}

void spellOutFill(LayoutNode& node) {
    const auto fill = takeKey(node, "fill");
    if (!fill)
        return;
    if (fill != "width" && fill != "height" && fill != "both")
        node.fail("fill is width, height or both");
    // "width" gives 1 and 0, "height" gives 0 and 1, and "both" gives 1 and 1.
    node.keys.emplace("fillParentWidth", fill != "height" ? "1" : "0");
    node.keys.emplace("fillParentHeight", fill != "width" ? "1" : "0");
}

class Reader {
public:
    Reader(std::string_view xml, const std::string& file) : m_xml(xml), m_file(file) {}

    LayoutNode read() {
        pugi::xml_document document;
        // Naming UTF-8 spares a guess at the encoding and a conversion, so the parser's offsets
        // count bytes of m_xml, as lineAt() needs.
        const auto parsed = document.load_buffer(m_xml.data(), m_xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            throw LayoutError(fmt::format("{}:{}: {}", m_file, lineAt(parsed.offset), parsed.description()));

        const pugi::xml_node top = document.document_element();
        LayoutNode layout = readNode(top);
        // The default parse mode drops comments and declarations, so a sibling here is a second
        // element. A document without any element has already failed to parse.
        if (top.next_sibling())
            layout.fail("a layout has one top node");
        return layout;
    }

private:
    LayoutNode readNode(const pugi::xml_node& element) {
        LayoutNode node{.typeName = element.name(), .file = m_file, .line = lineAt(element.offset_debug())};
        readKeys(element, node);
        for (const pugi::xml_node& child : element.children()) {
            // Indentation does not trip this, because the default parse mode drops text made of
            // white space alone.
            if (child.type() != pugi::node_element)
                node.fail("a node holds only nodes; a text goes into its string");
            node.children.push_back(readNode(child));
        }
        return node;
    }

    void readKeys(const pugi::xml_node& element, LayoutNode& node) {
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // pugixml keeps repeated attributes, so a duplicate has to be caught here.
            if (!node.keys.emplace(attribute.name(), attribute.value()).second)
                node.fail(fmt::format("{} is written twice", attribute.name()));
        }
        spellOutSides(node, "grid", kGridKeys);
        spellOutSides(node, "inset", kFillRegionKeys);
        spellOutFill(node);

        node.keys.emplace("type", std::to_string(typeOf(node.typeName)));
        // Numbers run in document order, parents before their children: the top node gets 0, its
        // first child 1, that child's first child 2. A node that writes its own "time" still uses
        // up a number.
        node.keys.emplace("time", std::to_string(m_nextEditorId++));
        node.keys.emplace("visible", "1");
        node.keys.emplace("width", "0");
        node.keys.emplace("height", "0");
    }

    int lineAt(std::ptrdiff_t offset) const {
        const std::string_view before = m_xml.substr(0, static_cast<std::size_t>(offset));
        return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    }

    // Both members borrow from the arguments of parseLayout() and must not outlive that call.
    std::string_view m_xml;
    const std::string& m_file;
    int m_nextEditorId = 0;
};

} // namespace

LayoutNode parseLayout(std::string_view xml, const std::string& file) {
    return Reader(xml, file).read();
}

} // namespace ui
