#pragma once

#include "baker/art/layer.h"
#include "baker/art/palette.h"

#include <set>

namespace baker {

class TemplateLibrary;

/// A piece of a template's body: SVG, or one of `let`, `if`, `repeat` and `layers`.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Element> children;
};

struct Template {
    std::vector<Parameter> parameters;
    std::vector<Element> body;
    const TemplateLibrary* library = nullptr; ///< where its own layers are looked up
};

/// Templates and colours by name. A manifest's own library lies over the shared one.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const TemplateLibrary* shared = nullptr) : m_shared(shared) {}
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    /// Adds the `<template>` and `<colour>` elements of a file.
    void load(const Path& path);
    /// Adds a template of one line: `name parameter=fallback ... : layers`.
    void define(std::string_view line);

    const Template& find(std::string_view name) const;
    const Palette& palette() const { return m_shared ? m_shared->palette() : m_palette; }

    /// A digest of a recipe together with every template and colour that it may reach.
    std::string digestWithUses(std::string_view recipe) const;

private:
    struct Definition {
        std::string digest;
        std::set<std::string> words;
    };

    void add(const std::string& name, Template entry, std::string_view source);
    void note(const std::string& name, std::string_view source);
    void collectUses(const std::set<std::string>& words, std::set<std::string>& digests) const;

    const TemplateLibrary* m_shared;
    Palette m_palette;
    std::map<std::string, Template, std::less<>> m_templates;
    std::multimap<std::string, Definition> m_definitions;
};

} // namespace baker
