#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// What the `{expressions}` of a template or an instrument can see. Every value is a text, read as a number on demand.
struct Scope {
    using Arguments = std::vector<std::string>;

    std::map<std::string, std::string, std::less<>> values;
    /// Functions beyond arithmetic; gives nothing for a name that it does not know.
    std::function<std::optional<std::string>(std::string_view, const Arguments&)> call;

    void set(std::string name, double number);
    const std::string& text(std::string_view name) const;
    double number(std::string_view name) const;
};

/// Knows `+ - * / %`, `< > == !=`, 'texts', `if(test, a, b)`, `pick(index, a, b, ...)`, `min max abs floor sqrt pow
/// clamp`, `sin cos` of degrees, `length(text)`, and `rand(seed, ...)`, a fixed number from 0 to 1 for each seed.
std::string evaluate(std::string_view expression, const Scope& scope);

/// Replaces each `{expression}` by its value.
std::string substitute(std::string_view text, const Scope& scope);

} // namespace baker
