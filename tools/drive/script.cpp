/*
 * Runs a script of one command a line against a Driver. The constructor fills a table from command
 * word to function; each line is split into its word and arguments, looked up and called, and the
 * text it returns is printed. Badly formed arguments and unknown words throw a Failure, and the
 * first exception ends the run with the line's number and the tree of the screen.
 */
#include "drive/script.h"

#include "base/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace drive {

namespace {

// Numbers must stay below this in magnitude, which also keeps the rounding to whole milliseconds
// in range.
constexpr float kLargestNumber = 1e9;

/// The first word, and the rest.
std::pair<std::string, std::string> firstWord(std::string_view text) {
    // Without a blank the search gives npos, which min turns into the text's length: the whole
    // text is the word and the rest is empty.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {std::string(text.substr(0, end)), std::string(base::trim(text.substr(end)))};
}

/// Quotation marks keep the blanks at a text's ends, or stand for the empty text.
std::string unquoted(const std::string& text) {
    // The length check keeps a lone quotation mark, which is both front and back, as it is.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

/// Empty unless every word is a number.
std::vector<float> numbersIn(std::string text) {
    std::vector<float> numbers;
    while (!text.empty()) {
        auto [word, rest] = firstWord(text);
        float& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so "12px" is refused. The comparison is negated so that
        // NaN, which from_chars accepts, fails it as well. One bad word drops all the numbers, and
        // the callers' count checks then fail.
        if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(number) < kLargestNumber))
            return {};
        text = std::move(rest);
    }
    return numbers;
}

void require(bool wellFormed, std::string_view usage) {
    if (!wellFormed)
        throw Failure(fmt::format("usage: {}", usage));
}

void tap(Driver& driver, const std::string& arguments) {
    require(!arguments.empty(), "tap NAME, or tap X Y");
    // Exactly two numbers make a point: "10 20" is tapped as a position, but "10" alone as a name.
    if (const auto at = numbersIn(arguments); at.size() == 2)
        driver.tapAt({at[0], at[1]});
    else
        driver.tap(arguments);
}

void drag(Driver& driver, const std::string& arguments) {
    const auto at = numbersIn(arguments);
    require(at.size() == 4, "drag X1 Y1 X2 Y2");
    driver.drag({at[0], at[1]}, {at[2], at[3]});
}

void type(Driver& driver, const std::string& text) {
    driver.type(unquoted(text));
}

void wait(Driver& driver, const std::string& arguments) {
    const auto time = numbersIn(arguments);
    // The count is checked first, as time[0] exists only when a number was read.
    require(time.size() == 1 && time[0] >= 0, "wait MS");
    driver.wait(Millis(std::lround(time[0])));
}

void until(Driver& driver, const std::string& arguments) {
    const auto [path, text] = firstWord(arguments);
    require(!path.empty(), "until NAME [TEXT]");
    if (text.empty()) {
        driver.until(path);
        return;
    }
    // Blanks inside the quotation marks are trimmed too, so " 5 " waits for 5. A quoted empty text
    // is two characters long and therefore gets here instead of taking the branch above.
    const std::string wanted = base::trim(unquoted(text));
    driver.until([&] { return driver.shows(path, wanted); }, fmt::format("\"{}\" to show \"{}\"", path, wanted));
}

void expect(Driver& driver, const std::string& arguments) {
    const auto [path, text] = firstWord(arguments);
    // A missing name leaves the text empty as well, so one check covers both.
    require(!text.empty(), "expect NAME TEXT");
    driver.expect(path, base::trim(unquoted(text)));
}

void shot(Driver& driver, const std::string& file) {
    require(!file.empty(), "shot FILE");
    driver.shot(unquoted(file));
}

std::optional<std::string> readLine(std::FILE* input) {
    std::string line;
    for (int byte = std::fgetc(input); byte != '\n'; byte = std::fgetc(input)) {
        // A last line without a line break still counts. Only the end of input with nothing read
        // gives nullopt; a blank line gives an empty string and does not end the script.
        if (byte == EOF)
            return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(byte);
    }
    return line;
}

} // namespace

// The stored functions refer to the driver, so it must outlive the script. Only tree and server
// return text of their own.
Script::Script(Driver& driver) : m_driver(driver) {
    addAction("tap", tap);
    addAction("drag", drag);
    addAction("type", type);
    addAction("wait", wait);
    addAction("until", until);
    addAction("expect", expect);
    addAction("shot", shot);
    addPlain("back", &Driver::back);
    addPlain("pause", &Driver::pause);
    addPlain("resume", &Driver::resume);
    add("tree", [&driver](const std::string&) { return driver.tree(); });
    add("server", [&driver](const std::string& line) { return driver.server(line); });
}

void Script::addAction(const std::string& word, void (*action)(Driver&, const std::string&)) {
    add(word, [&driver = m_driver, action](const std::string& arguments) {
        action(driver, arguments);
        return std::string();
    });
}

void Script::addPlain(const std::string& word, void (Driver::*action)()) {
    // The word is captured to serve as the usage text: "back now" fails with "usage: back".
    add(word, [&driver = m_driver, word, action](const std::string& arguments) {
        require(arguments.empty(), word);
        (driver.*action)();
        return std::string();
    });
}

std::string Script::runLine(std::string_view line) {
    const auto [word, arguments] = firstWord(base::trim(line));
    if (word.empty() || word.starts_with('#'))
        return {};
    const auto command = m_commands.find(word);
    if (command == m_commands.end())
        throw Failure(fmt::format("unknown command \"{}\"", word));
    return command->second(arguments);
}

bool Script::run(std::FILE* input, const std::string& name, std::FILE* output, std::FILE* errors) {
    int number = 0;
    try {
        m_driver.step();
        while (const auto line = readLine(input)) {
            ++number;
            const std::string answer = runLine(*line);
            fmt::print(output, "{}{}", answer, answer.empty() || answer.ends_with('\n') ? "" : "\n");
            // Flushed after each command, so that a program reading through a pipe gets the answer
            // before the next line is read.
            std::fflush(output);
        }
        return true;
    } catch (const std::exception& error) {
        fmt::print(errors, "{}: line {}: {}\nOn the screen:\n{}", name, number, error.what(), m_driver.tree());
        return false;
    }
}

} // namespace drive
