/*
 * Turns the command line into the fields of a Launch and then runs the program's work under one
 * rule for errors. The constructor binds the shared options to `launch`; a caller adds its own
 * with `flag` and `option` before `run`, which parses first and only then calls `main`. Options
 * with a syntax of their own go through small functions that give an optional value, and an empty
 * one is refused with a message. The parser writes straight into the bound variables, so they must
 * still exist when `run` is called.
 */
#include "app/command_line.h"

#include "base/files.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <charconv>

namespace app {

namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 7680;

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" leaves `end` too early and gives nothing. An empty text, a leading blank or plus sign, and
// a value too large for the type give nothing too.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A side that is no number becomes 0, which the lower limit then refuses. "1280x720" splits at the
// first x into 1280 and 720 and passes; "1280x" has a height of 0 and "1280x720x2" one that does
// not parse, so both give nothing.
std::optional<engine::PixelSize> sizeNamed(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const int width = wholeNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = wholeNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
        return std::nullopt;
    return engine::PixelSize{width, height};
}

std::optional<std::string> folderNamed(const std::string& path) {
    return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<std::string> existingFile(const std::string& path) {
    return base::fileExists(path) ? std::optional(path) : std::nullopt;
}

} // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;

    /// `parse` gives nothing for a text that is not what `expected` says.
    CLI::Option* addParsed(const std::string& name, auto& value, auto parse, const std::string& expected,
                           std::string help) {
        // Runs during the parse, after `addParsed` has returned, so the name, the parse function
        // and the expected text are copied. Only `value` is a reference, being the caller's
        // variable to fill.
        const auto store = [=, &value](const std::string& text) {
            const auto parsed = parse(text);
            if (!parsed)
                throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
            value = *parsed;
        };
        return add_option_function<std::string>(name, store, help);
    }
};

CommandLine::CommandLine(const std::string& program, const std::string& description, Launch& launch)
    : m_parser(std::make_unique<Parser>(description, program)) {
    // An option that is not given leaves its field as the caller set it, which is how the default
    // seed and profile of `play` survive.
    engine::Options& options = launch.engine;
    m_parser
        ->addParsed("--size", options.screen, sizeNamed,
                    fmt::format("a size such as 1280x720, with sides from {} to {}", kShortestSide, kLongestSide),
                    "The screen in pixels (1280x720)")
        ->type_name("WxH");
    m_parser
        ->addParsed("--platform", options.platform, engine::platformNamed, "android, ios or desktop",
                    "The device to behave as: android (the default), ios or desktop")
        ->type_name("NAME");
    // An empty name would play on a folder that is gone at the end, keeping nothing.
    m_parser->addParsed("--profile", options.profile, folderNamed, "the name of a folder", "The folder of saved data")
        ->type_name("DIR");
    m_parser->addParsed("--config", launch.config, existingFile, "a file", "A file of settings")->type_name("FILE");
    m_parser->addParsed("--seed", options.seed, wholeNumber<std::uint64_t>, "a whole number", "Fixes all chance")
        ->type_name("N");
    flag("--whole-frames", options.wholeFrames,
         "Draws every frame whole, for a graphics driver that cannot keep a picture of the last one");
}

// Defined here because the header only declares Parser, and the unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    m_parser->add_flag(name, value, help);
}

void CommandLine::option(const std::string& name, std::string& value, const std::string& help,
                         const std::string& kind) {
    m_parser->add_option(name, value, help)->type_name(kind);
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& main) {
    const auto complain = [this](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", m_parser->get_name(), error.what());
        return status;
    };
    try {
        m_parser->parse(argc, argv);
        // Inside the try, so that an exception of the work is reported like a bad option, but with
        // EXIT_FAILURE.
        return main();
    } catch (const CLI::Success& help) {
        // A request for help arrives as a CLI::Success, which is itself a ParseError and so has to
        // be caught first. `exit` prints the help and gives 0.
        return m_parser->exit(help);
    } catch (const CLI::ParseError& error) {
        return complain(error, kBadUsage);
    } catch (const std::exception& error) {
        return complain(error, EXIT_FAILURE);
    }
}

} // namespace app
