#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// A number or a text to put into a placeholder.
struct FormatValue {
    template <std::integral Integer>
    FormatValue(Integer whole) : text(std::to_string(whole)), number(double(whole)) {}

    template <std::convertible_to<std::string_view> Text>
    FormatValue(const Text& given) : text(std::string_view(given)) {}

    FormatValue(double real);

    std::string text;
    std::optional<double> number;
};

using FormatValues = std::vector<FormatValue>;

/// Fills "%s", "%d", "%02d", "%.2f" and "%%" as printf would, but nothing can go wrong: any value fits any
/// placeholder, one without a value is left empty, spare values are ignored and any other "%" stands for itself.
std::string format(std::string_view pattern, const FormatValues& values);

} // namespace common
