/*
 * Looks texts up in `GameString` at each call, so ids can be made before the tables are loaded.
 */
#include "common/string_id.h"

#include "common/string_tables.h"
#include "core/game_string.h"

namespace common {

std::string_view StringId::view() const {
    const std::string* text = core::GameString::get(m_name);
    return text ? std::string_view(*text) : m_name;
}

std::vector<std::string> StringListId::texts() const {
    std::vector<std::string> texts;
    // The count so far is the next index, so a gap ends the list.
    while (const std::string* text = core::GameString::get(listItemName(m_name, texts.size())))
        texts.push_back(*text);
    return texts;
}

} // namespace common
