/*
 * Reads typed values out of a node's string keys. An absent key yields a fallback or nothing,
 * whereas a malformed number goes through fail(), which throws a LayoutError, so callers need no
 * error checks.
 */
#include "ui/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ui {

std::string LayoutNode::text(std::string_view key, std::string_view fallback) const {
    const auto found = keys.find(key);
    return found != keys.end() ? found->second : std::string(fallback);
}

std::string LayoutNode::requiredText(std::string_view key) const {
    if (!has(key))
        fail(fmt::format("{} is missing", key));
    return text(key);
}

std::optional<double> LayoutNode::findNumber(std::string_view key) const {
    const auto found = keys.find(key);
    if (found == keys.end())
        return std::nullopt;

    const std::string& written = found->second;
    const char* const last = written.data() + written.size();
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), last, value);
    // The number must fill the whole value: "12px", " 12" and an empty string all fail. from_chars
    // also accepts "inf" and "nan", hence the test for finite.
    if (error != std::errc() || end != last || !std::isfinite(value))
        fail(fmt::format("{}=\"{}\" is not a number", key, written));
    return value;
}

std::optional<base::Insets> LayoutNode::findInsets(const std::array<std::string_view, 4>& sides) const {
    // With all four present, number() never falls back to 0 here, but a malformed side still
    // throws.
    if (!std::all_of(sides.begin(), sides.end(), [this](std::string_view key) { return has(key); }))
        return std::nullopt;
    const auto side = [&](std::size_t index) { return static_cast<float>(number(sides[index])); };
    return base::Insets{side(0), side(1), side(2), side(3)};
}

void LayoutNode::fail(std::string_view reason) const {
    throw LayoutError(fmt::format("{}:{}: {} \"{}\": {}", file, line, typeName, text("name"), reason));
}

} // namespace ui
