#pragma once

#include "drive/driver.h"

#include <cstdio>
#include <map>

namespace drive {

/// The driver's language: one command a line. Empty lines and those that start with # are skipped.
class Script {
public:
    /// Takes the rest of the line, and gives what to print. It throws to fail.
    using Command = std::function<std::string(const std::string& arguments)>;

    explicit Script(Driver& driver);

    /// A command, or a family of them that share a first word.
    void add(const std::string& word, Command command) { m_commands[word] = std::move(command); }

    std::string runLine(std::string_view line);

    /// Stops at the first line that fails, and prints its number and what is on the screen to `errors`.
    bool run(std::FILE* input, const std::string& name, std::FILE* output = stdout, std::FILE* errors = stderr);

private:
    void addAction(const std::string& word, void (*action)(Driver&, const std::string&));
    void addPlain(const std::string& word, void (Driver::*action)());

    Driver& m_driver;
    std::map<std::string, Command> m_commands;
};

} // namespace drive
