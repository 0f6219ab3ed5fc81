/*
 * Turns the text of a recipe into a tree of layers and matches a layer's arguments with the
 * parameters of what it names. The parser is recursive: a list takes layers between bars, and a
 * layer that opens with a bracket takes a list again. Its functions share one view of the words by
 * reference and shorten it from the front as they go.
 */
#include "baker/art/layer.h"

#include <algorithm>
#include <span>

namespace baker {
namespace {

constexpr std::string_view kOptions[] = {"at",   "by",    "size", "box",     "pad",  "rot",    "zoom",
                                         "move", "alpha", "tint", "outline", "halo", "shadow", "blur"};
constexpr std::string_view kFlags[] = {"flip", "dull", "clip", "cut", "add"};

using Words = std::span<const Word>;

bool accept(Words& words, std::string_view bare) {
    const bool found = !words.empty() && words.front().is(bare);
    words = words.subspan(found ? 1 : 0);
    return found;
}

void addWord(Layer& layer, const Word& word) {
    // Options and flags are sorted out first, so an argument whose key is an option name never
    // reaches the template. If an option is repeated, the last one counts.
    if (isLayerOption(word.key))
        layer.options[word.key] = word.value;
    else if (std::ranges::any_of(kFlags, [&](std::string_view flag) { return word.is(flag); }))
        layer.options[word.value] = "";
    else if (layer.name.empty() || word.is("("))
        fail("unexpected \"{}{}\"", word.key.empty() ? "" : word.key + '=', word.value);
    else
        layer.arguments.push_back(word);
}

std::vector<Layer> takeLayers(Words& words);

Layer takeLayer(Words& words) {
    Layer layer;
    if (accept(words, "(")) {
        layer.group = takeLayers(words);
        if (!accept(words, ")"))
            fail("a bracket is not closed");
    } else if (words.empty()) {
        fail("a layer is missing");
    } else {
        layer.name = words.front().value;
        words = words.subspan(1);
    }
    // The loop leaves the bar or bracket in place for the caller, which decides by it whether
    // another layer follows or the group ends. In "( a | b ) rot=5 | c" the rotation thus belongs
    // to the group.
    for (; !words.empty() && !words.front().is("|") && !words.front().is(")"); words = words.subspan(1))
        addWord(layer, words.front());
    return layer;
}

std::vector<Layer> takeLayers(Words& words) {
    std::vector<Layer> layers{takeLayer(words)};
    while (accept(words, "|"))
        layers.push_back(takeLayer(words));
    return layers;
}

} // namespace

std::vector<std::string> Layer::values(std::string_view option) const {
    const auto found = options.find(option);
    return found == options.end() ? std::vector<std::string>{} : split(found->second, ',');
}

std::vector<Layer> parseLayers(std::string_view recipe) {
    // The view below points into this vector, so it needs a name and has to live until parsing
    // ends.
    const auto all = splitWords(recipe);
    Words words = all;
    auto layers = takeLayers(words);
    // The layers stop at the end or at a closing bracket, so whatever is left starts with one that
    // has no partner.
    if (!words.empty())
        fail("a bracket is not opened");
    return layers;
}

void bindArguments(const Layer& layer, const std::vector<Parameter>& parameters, Scope& scope) {
    std::vector<const Word*> given(parameters.size());
    std::size_t position = 0;
    for (const Word& word : layer.arguments) {
        const auto named = std::ranges::find(parameters, word.key, &Parameter::name);
        // Named arguments do not use up a position: for parameters a and b, "b=1 2" gives a the 2.
        // An unknown name yields the index past the end, which fails below just like one
        // positional argument too many.
        const auto index = word.key.empty() ? position++ : std::size_t(named - parameters.begin());
        if (index >= parameters.size()) {
            std::string names;
            for (const Parameter& parameter : parameters)
                names += ' ' + parameter.name;
            fail("\"{}\" is not among its parameters:{}", word.key.empty() ? word.value : word.key, names);
        }
        given[index] = &word;
    }
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const Parameter& parameter = parameters[index];
        // Parameters are entered in their declared order, which is what lets a fallback use
        // earlier ones. Given values are entered as they stand; only fallbacks are substituted.
        scope.values[parameter.name] = given[index] ? given[index]->value : substitute(parameter.fallback, scope);
    }
}

bool isLayerOption(std::string_view name) {
    return std::ranges::count(kOptions, name) > 0;
}

} // namespace baker
