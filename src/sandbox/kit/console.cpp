/*
 * Cuts a line of text into a command name and its arguments and runs the function registered under
 * that name. The name is split from a usage by the same class that splits the line. A missing
 * word, a bad number or an unknown name ends in a CommandError with the usage of the argument list
 * being read.
 */
#include "sandbox/kit/console.h"

#include "base/strings.h"

#include <algorithm>
#include <utility>

namespace sandbox {

Arguments::Arguments(std::string_view text, std::string usage) : m_rest(base::trim(text)), m_usage(std::move(usage)) {}

std::string Arguments::word() {
    if (empty())
        reject();
    // The last word has no blank after it: npos is brought down to the size, since substr throws
    // when it starts past the end.
    const std::size_t end = std::min(m_rest.find_first_of(" \t"), m_rest.size());
    std::string word = m_rest.substr(0, end);
    m_rest = base::trim(m_rest.substr(end));
    return word;
}

std::int64_t Arguments::number() {
    const auto number = base::parseInteger(word());
    if (!number)
        reject();
    return *number;
}

std::string Arguments::rest() {
    return std::exchange(m_rest, {});
}

void Arguments::reject() const {
    throw CommandError("usage: server " + m_usage);
}

void Console::add(std::string_view usage, Command command) {
    const std::string name = Arguments(usage, {}).word();
    if (!m_commands.emplace(name, Entry{std::string(usage), std::move(command)}).second)
        throw std::logic_error("two server commands are called " + name);
}

std::string Console::run(std::string_view line) {
    // The command list stands in as the usage here, so an empty line and an unknown name are both
    // answered with it.
    Arguments words(line, "COMMAND, one of\n" + help());
    const auto found = m_commands.find(words.word());
    if (found == m_commands.end())
        words.reject();
    Arguments arguments(words.rest(), found->second.usage);
    return found->second.command(arguments);
}

std::string Console::help() const {
    std::string text;
    for (const auto& [name, entry] : m_commands)
        text += "  " + entry.usage + '\n';
    return text;
}

void Console::addSwitch(std::string_view name, bool& flag) {
    add(std::string(name) + " on|off", [&flag](Arguments& arguments) {
        const std::string word = arguments.word();
        if (word != "on" && word != "off")
            arguments.reject();
        flag = word == "on";
        return std::string();
    });
}

} // namespace sandbox
