#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sandbox {

/// A command that is unknown, badly written or impossible just now.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name, taken from the left. Asking for what is not there throws the command's usage.
class Arguments {
public:
    Arguments(std::string_view text, std::string usage);

    bool empty() const { return m_rest.empty(); }
    std::string word();
    std::int64_t number();
    std::int64_t numberOr(std::int64_t fallback) { return empty() ? fallback : number(); }

    /// Everything that is left, blanks included.
    std::string rest();

    [[noreturn]] void reject() const;

private:
    std::string m_rest;
    std::string m_usage;
};

/// The commands that a driver script gives as `server NAME ...`.
class Console {
public:
    /// Gives the text to print, which may be empty.
    using Command = std::function<std::string(Arguments&)>;

    /// The first word of the usage is the name: `add("chips [AMOUNT]", ...)`.
    void add(std::string_view usage, Command command);

    /// A command `NAME on|off` that sets the flag, which lives as long as the console.
    void addSwitch(std::string_view name, bool& flag);

    /// Throws a CommandError.
    std::string run(std::string_view line);

    /// Every usage, one a line.
    std::string help() const;

private:
    struct Entry {
        std::string usage;
        Command command;
    };

    std::map<std::string, Entry> m_commands;
};

} // namespace sandbox
