#pragma once

#include "engine/engine.h"

namespace app {

/// How the game is started, by the player or by a tool.
struct Launch {
    engine::Options engine;
    std::string config;   ///< the file of settings; empty for the defaults
    bool overlay = false; ///< the debug overlay of animators, texture memory and frame rate
};

/// The options of a program. Every one has --size, --platform, --profile, --config and --seed, which change `launch`.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, Launch& launch);
    ~CommandLine();

    void flag(const std::string& name, bool& value, const std::string& help);

    /// A name without dashes is a positional argument.
    void option(const std::string& name, std::string& value, const std::string& help, const std::string& kind = "");

    /// Reads the arguments, then gives what `main` gives. A bad option, or an exception of `main`, ends in one line on
    /// the standard error stream and a status other than 0.
    int run(int argc, char** argv, const std::function<int()>& main);

private:
    struct Parser;

    std::unique_ptr<Parser> m_parser;
};

} // namespace app
