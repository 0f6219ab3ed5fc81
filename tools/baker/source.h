#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// A mistake in a source, or a tool that failed.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw BakeError(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` in front of the message of any error.
auto within(std::string_view place, auto&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

std::string readFile(const Path& path);
/// Makes the folders on the way, and leaves a file alone that already holds these bytes.
void writeFile(const Path& path, std::string_view bytes);
std::string digestOf(std::string_view bytes);

struct SourceLine {
    std::string text;
    std::string origin; ///< "file:line"
};

/// The entries of a manifest or a recipe file. An indented line continues the one before; `#` opens a comment line.
std::vector<SourceLine> readLines(const Path& path);

/// `value`, `"a quoted value"` or `key=value`. `|`, `(` and `)` are words of their own.
struct Word {
    std::string key;
    std::string value;
    bool quoted = false;

    bool is(std::string_view bare) const { return key.empty() && !quoted && value == bare; }
};

std::vector<Word> splitWords(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
/// Removes the first word from `text` and returns it.
std::string takeWord(std::string_view& text);

std::optional<double> parseNumber(std::string_view text);
double toNumber(std::string_view text);

/// Refuses an output name that would lead out of its folder or need escaping in a map.
void checkName(std::string_view name);

} // namespace baker
