#pragma once

#include "baker/expression.h"
#include "baker/source.h"

namespace baker {

/// One step of a recipe: `template arguments... options...`, or a group `( layer | layer ) options...`.
struct Layer {
    std::string name; ///< empty for a group
    std::vector<Layer> group;
    std::vector<Word> arguments;                             ///< for the template
    std::map<std::string, std::string, std::less<>> options; ///< placement and effects, which every layer takes

    bool has(std::string_view option) const { return options.contains(option); }
    /// The comma-separated values of an option; none when it is absent.
    std::vector<std::string> values(std::string_view option) const;
};

/// The layers of a recipe, lowest first.
std::vector<Layer> parseLayers(std::string_view recipe);

struct Parameter {
    std::string name;
    std::string fallback; ///< may use the parameters before it: "{h/2}"
};

/// Enters each parameter in `scope`, from the layer's arguments by name or by position, or else from its fallback.
void bindArguments(const Layer& layer, const std::vector<Parameter>& parameters, Scope& scope);

bool isLayerOption(std::string_view name);

} // namespace baker
