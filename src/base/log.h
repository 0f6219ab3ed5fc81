#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The debug output. Formats are checked when compiled, so outside text can only be an argument:
///
///     base::log::warn("unknown command {:#x} from {}", command, host);
namespace base::log {

enum class Level { Debug, Info, Warn, Error };

/// Writes one line, redacted, to the newest Sink, or to the standard error stream when there is none.
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warn, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The least level that reaches the standard error stream; Info to begin with. A Sink gets every line.
void setConsoleLevel(Level level);

/// The colour (0xRRGGBB) of debug lines from now on, when the standard error stream is a terminal.
void setConsoleColor(std::uint32_t color);

/// From now on this value is masked wherever it appears. Call it as soon as a session key, token or PIN is known.
void keepSecret(std::string_view value);

/// Masks the values given to keepSecret(), and whatever follows a name such as "sesskey", "token", "pin" or "password"
/// in JSON, in a form body or in "name = value".
std::string redact(std::string_view text);

/// Takes the lines for as long as it lives.
class Sink {
public:
    using Function = std::function<void(Level, const std::string& line)>;

    explicit Sink(Function function);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

private:
    Function m_function;
};

/// A sink that keeps the lines, for tests and tools.
class Capture {
public:
    Capture();

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(std::string_view piece) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    Sink m_sink;
};

} // namespace base::log
