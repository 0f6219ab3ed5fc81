/*
 * Loads texts from JSON tables into one map and converts platform text to UTF-8. The texts, the
 * names of loaded tables and the desktop encoding are shared through the StringTables service. A
 * later table overwrites texts of the same key.
 */
#include "core/game_string.h"

#include "base/utf8.h"
#include "core/bridge_state.h"
#include "core/engine_io.h"
#include "core/service.h"
#include "core/system.h"

namespace core {

namespace {

constexpr std::string_view kUtf8 = "utf-8";

bool onDesktop() {
    return runtime().engine().platform() == engine::Platform::Desktop;
}

std::string defaultLanguage() {
    return onDesktop() && service<StringTables>().win32Code == "gbk" ? "zw" : System::getLanguage();
}

// False unless the file holds a JSON object, which lets load() try its next name. A failed table
// is not recorded, so a later call reads it again.
bool loadTable(const std::string& name) {
    std::set<std::string>& loaded = service<StringTables>().loaded;
    // Loading a table again therefore does not undo texts changed since through set().
    if (loaded.contains(name))
        return true;
    const base::Json table = base::Json::parse(engineIo().paths.readScript(name + ".json").value_or(""));
    if (!table.isObject())
        return false;
    for (const auto& [key, value] : table.members()) {
        if (auto text = value.toText())
            GameString::set(key, std::move(*text));
    }
    loaded.insert(name);
    return true;
}

} // namespace

void GameString::load(std::string_view filename, std::string_view lang) {
    const std::string language = lang.empty() ? defaultLanguage() : std::string(lang);
    // The language's table wins: "text" with "en" tries text_en.json, then text.json.
    if (!loadTable(fmt::format("{}_{}", filename, language)) && !loadTable(std::string(filename)))
        throw std::runtime_error("load string file failed, not default string file exist");
}

const std::string* GameString::get(std::string_view key) {
    const auto& texts = service<StringTables>().texts;
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

void GameString::set(std::string_view key, std::string text) {
    service<StringTables>().texts[std::string(key)] = std::move(text);
}

void GameString::setWin32Code(std::string_view encoding) {
    if (!encoding.empty())
        service<StringTables>().win32Code = encoding;
}

std::string GameString::convert2UTF8(std::string_view text, std::string_view sourceCode) {
    if (sourceCode.empty())
        sourceCode = onDesktop() ? service<StringTables>().win32Code : kUtf8;
    const auto converted = sourceCode == kUtf8 ? std::nullopt : base::utf8::convertFrom(std::string(sourceCode), text);
    // When the conversion yields nothing, the text is returned as it came.
    return converted.value_or(std::string(text));
}

} // namespace core
