#pragma once

#include "base/geometry.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// A fault in a layout. The message names the file and the node.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a layout with the nodes below it. docs/layouts.md lists the kinds and their keys.
struct LayoutNode {
    std::string typeName;
    std::map<std::string, std::string, std::less<>> keys;
    std::vector<LayoutNode> children;
    /// Where the node was written, for error messages.
    std::string file;
    int line = 0;

    bool has(std::string_view key) const { return keys.contains(key); }
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    std::string requiredText(std::string_view key) const;
    std::optional<double> findNumber(std::string_view key) const;
    double number(std::string_view key, double fallback = 0) const { return findNumber(key).value_or(fallback); }

    /// The left, right, top and bottom under these four keys; absent unless all four are there.
    std::optional<base::Insets> findInsets(const std::array<std::string_view, 4>& sides) const;

    /// Only the value 1 turns a flag on.
    bool flag(std::string_view key) const { return number(key) == 1; }

    [[noreturn]] void fail(std::string_view reason) const;
};

/// Reads a layout from XML, spells out its short forms and fills in what only an editor would write.
LayoutNode parseLayout(std::string_view xml, const std::string& file);

} // namespace ui
