/*
 * Reads templates and colours from XML files or one-line definitions, and looks them up by name,
 * first in this library and then in the shared one. Each definition is also noted with a digest of
 * its source and the words in it. From these notes a recipe's digest follows its uses from word to
 * word, so that a change in a template or colour reaches the recipes that depend on it.
 */
#include "baker/art/templates.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace baker {
namespace {

// Splits at whatever is not a letter, digit or underscore: `fade(gold, 0.5)` gives fade, gold, 0
// and 5. The lambda takes an unsigned char because `isalnum` is undefined for negative values.
std::set<std::string> wordsIn(std::string_view text) {
    const auto isLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    std::set<std::string> words;
    for (auto begin = text.begin(); (begin = std::find_if(begin, text.end(), isLetter)) != text.end();) {
        const auto end = std::find_if_not(begin, text.end(), isLetter);
        words.emplace(begin, end);
        begin = end;
    }
    return words;
}

// Copies the tree out of pugixml, so the result outlives the document. Only the first run of text
// in a node is kept.
Element readElement(pugi::xml_node node) {
    Element element{.name = node.name(), .text = node.child_value()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(readElement(child));
    return element;
}

std::vector<Parameter> readParameters(std::string_view text) {
    std::vector<Parameter> parameters;
    for (const Word& word : splitWords(text)) {
        // In `label colour=gold` the first word has no key, so its value is the parameter's name
        // and the fallback is empty.
        parameters.push_back(word.key.empty() ? Parameter{word.value, ""} : Parameter{word.key, word.value});
        if (isLayerOption(word.key))
            fail("{} is an option of every layer and cannot be a parameter", word.key);
    }
    return parameters;
}

// Prints the parsed node again, so comments and indentation between elements, which the parser
// drops by default, do not change the digest.
std::string sourceOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text);
    return std::move(text).str();
}

} // namespace

void TemplateLibrary::load(const Path& path) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        // The line is one more than the line breaks before the error's offset.
        const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
        fail("{}:{}: {}", path.string(), line, result.description());
    }

    within(path.string(), [&] {
        for (const pugi::xml_node node : document.document_element().children("colour")) {
            m_palette.add(node.attribute("name").value(), node.attribute("tones").value());
            note(node.attribute("name").value(), sourceOf(node));
        }
        for (const pugi::xml_node node : document.document_element().children("template"))
            add(node.attribute("name").value(),
                {readParameters(node.attribute("takes").value()), readElement(node).children}, sourceOf(node));
    });
}

void TemplateLibrary::define(std::string_view line) {
    std::string_view rest = line;
    const std::string name = takeWord(rest);
    const auto colon = rest.find(" : ");
    if (colon == std::string_view::npos)
        fail("expected: define NAME PARAMETER=FALLBACK ... : LAYERS");
    // The text after the colon becomes a single `layers` element, the same form that a template
    // from a file can hold.
    const Element layers{.name = "layers", .text = std::string(rest.substr(colon + 2))};
    add(name, {readParameters(rest.substr(0, colon)), {layers}}, line);
}

void TemplateLibrary::add(const std::string& name, Template entry, std::string_view source) {
    // The template remembers the library that defines it, so its own layers are looked up from
    // there. These pointers would go stale in a copy of the library.
    entry.library = this;
    // Names must be unique within one library only; one that the shared library also has hides it.
    if (!m_templates.emplace(name, std::move(entry)).second)
        fail("the template {} is defined twice", name);
    note(name, source);
}

void TemplateLibrary::note(const std::string& name, std::string_view source) {
    // A colour and a template may share a name, so the map keeps both and a use of the word counts
    // for both.
    m_definitions.emplace(name, Definition{digestOf(source), wordsIn(source)});
}

const Template& TemplateLibrary::find(std::string_view name) const {
    if (const auto found = m_templates.find(name); found != m_templates.end())
        return found->second;
    if (!m_shared)
        fail("no such template");
    return m_shared->find(name);
}

std::string TemplateLibrary::digestWithUses(std::string_view recipe) const {
    // The set sorts the digests, so the result does not depend on the order in which the uses are
    // found.
    std::set<std::string> digests;
    collectUses(wordsIn(recipe), digests);
    std::string all(recipe);
    for (const std::string& digest : digests)
        all += digest;
    return digestOf(all);
}

// Any word that spells a definition counts as a use of it: at worst an image is baked once too often.
void TemplateLibrary::collectUses(const std::set<std::string>& words, std::set<std::string>& digests) const {
    for (const std::string& word : words)
        for (auto [entry, end] = m_definitions.equal_range(word); entry != end; ++entry)
            if (digests.insert(entry->second.digest).second)
                collectUses(entry->second.words, digests);
    if (m_shared)
        m_shared->collectUses(words, digests);
}

} // namespace baker
