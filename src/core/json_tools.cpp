#include "core/json_tools.h"

#include <algorithm>
#include <cctype>

namespace core {

using base::Json;

bool GetBlooeanFromJsonTable(const Json& node, std::string_view key, bool fallback) {
    const Json& member = node[key];
    return member.exists() && !member.isContainer() ? member.truthy() : fallback;
}

Json GetTableFromJsonTable(const Json& node, std::string_view key, Json fallback) {
    if (node[key].isContainer())
        return node[key];
    return fallback;
}

Json MegerTables(std::initializer_list<Json> tables) {
    Json merged = Json::array();
    for (const Json& table : tables) {
        for (const Json& value : table.values())
            merged.push(value);
    }
    return merged;
}

std::vector<std::pair<std::string, Json>> orderedPairs(const Json& table) {
    std::vector<std::pair<std::string, Json>> pairs;
    for (const auto& [key, value] : table.members())
        pairs.emplace_back(key, value);
    std::ranges::sort(pairs, {}, [](const auto& pair) -> const std::string& { return pair.first; });
    for (const Json& item : table.items())
        pairs.emplace_back(std::to_string(pairs.size() + 1), item);
    return pairs;
}

std::string Joins(const Json& value, std::string_view mtkey) {
    std::string joined = "K";
    if (auto text = value.toText()) {
        std::erase_if(*text, [](unsigned char byte) { return byte >= 0x80 || !std::isalnum(byte); });
        return joined.append("T").append(mtkey).append(*text);
    }
    for (const auto& [key, member] : orderedPairs(value))
        joined += key + '=' + Joins(member, mtkey);
    return joined;
}

} // namespace core
