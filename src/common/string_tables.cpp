/*
 * Reads each table's JSON file and puts its entries into `GameString` in one language. An entry's
 * final name is built from the package, the entry's own name and, for a list, the item's index.
 */
#include "common/string_tables.h"

#include "base/json.h"
#include "core/game_string.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "strings/tables.h"

#include <fmt/format.h>

namespace common {

namespace {

std::string textIn(Language language, const base::Json& entry) {
    // An entry is either an object with a text for each language or a plain value used for both.
    return (entry.isObject() ? entry[language == Language::Thai ? "tpe" : "chn"] : entry).asText();
}

void define(const std::string& name, const base::Json& entry, Language language) {
    // A list sets nothing under its bare name, only "name[0]", "name[1]" and so on.
    if (!entry.isArray())
        core::GameString::set(name, textIn(language, entry));
    for (std::size_t index = 0; index < entry.size(); ++index)
        core::GameString::set(listItemName(name, index), textIn(language, entry[index]));
}

void loadTable(const StringTable& table, Language language) {
    // A game that is not installed has no file yet.
    const auto file = core::runtime().engine().paths().readScript(table.path());
    const base::Json entries = base::Json::parse(file.value_or(""));
    // The prefix keeps equal names of two games apart: "TITLE" in package "dummy" becomes
    // "dummy.TITLE", while the hall's names stay bare.
    const std::string prefix = table.package.empty() ? "" : fmt::format("{}.", table.package);
    for (const auto& [name, entry] : entries.members())
        define(prefix + name, entry, language);
}

} // namespace

std::string StringTable::path() const {
    return fmt::format("{}{}res/string/{}.json", package, package.empty() ? "" : "/", area);
}

std::string listItemName(std::string_view list, std::size_t index) {
    return fmt::format("{}[{}]", list, index);
}

std::span<const StringTable> stringTables() {
    return kStringTables;
}

void loadStringTables(Language language) {
    for (const StringTable& table : stringTables())
        loadTable(table, language);
}

} // namespace common
