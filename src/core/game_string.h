#pragma once

#include <string>
#include <string_view>

namespace core {

/// The texts of this run, by name.
class GameString {
public:
    /// Adds the texts of "<filename>_<lang>.json" below the scripts folder, or failing that of
    /// "<filename>.json"; throws when neither can be read. A table is read once in a run.
    static void load(std::string_view filename, std::string_view lang = {});

    /// Null when no table has it. The pointer lasts as long as the run.
    static const std::string* get(std::string_view key);

    static void set(std::string_view key, std::string text);

    /// The encoding of texts that come from a desktop system; "gb2312" to begin with. Empty changes nothing.
    static void setWin32Code(std::string_view encoding);

    /// Without `sourceCode` a phone's text is UTF-8 already, and a desktop's is in the encoding set above. Texts of
    /// the editor, the tables and the servers are always UTF-8, and need no conversion.
    static std::string convert2UTF8(std::string_view text, std::string_view sourceCode = {});

    static std::string convert2Platform(std::string_view text) { return std::string(text); }
};

} // namespace core
