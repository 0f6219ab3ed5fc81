/*
 * Runs the game without a display, either by a script or by a random walk, and turns the outcome
 * into the process's exit code. main() binds the command line to the launch settings and two
 * strings, and a --monkey value that is not empty takes precedence over a script. Both ways build
 * their own driver from the same launch.
 */
#include "base/files.h"
#include "base/strings.h"
#include "drive/monkey.h"
#include "drive/script.h"

#include <fmt/core.h>

namespace {

int playScript(const app::Launch& launch, const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(file == "-" ? stdin : std::fopen(file.c_str(), "r"),
                                                                &std::fclose);
    // On Linux a folder opens for reading without an error, so a null check alone would let one
    // through as a script.
    if (!input || base::folderExists(file))
        throw std::runtime_error(file.empty() ? "name a script, or - for the standard input" : "cannot read " + file);
    // A hall's driver, which knows whether the sandbox runs in this process or a server elsewhere keeps its own time.
    drive::HallDriver driver(launch);
    return drive::Script(driver).run(input.get(), file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int playMonkey(const app::Launch& launch, const std::string& steps) {
    const auto count = base::parseInteger(steps);
    // Zero is allowed: no step is walked, but the chips are still checked.
    if (!count || *count < 0)
        throw std::runtime_error("--monkey takes a number of steps");
    drive::HallDriver driver(launch);
    drive::Monkey monkey(driver, launch.engine.seed);
    try {
        monkey.walk(*count);
        monkey.checkChips();
        fmt::print("{}", monkey.report());
        return EXIT_SUCCESS;
    } catch (const drive::Failure& failure) {
        fmt::print("{}", monkey.report());
        // A step is counted only once it is complete, so the one that failed is the count plus
        // one: after 41 whole steps it is step 42.
        fmt::print(stderr, "monkey: step {} of seed {}: {}\nOn the screen:\n{}", monkey.steps() + 1, launch.engine.seed,
                   failure.what(), driver.tree());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    app::Launch launch;
    std::string file;
    std::string monkey;
    app::CommandLine commandLine("wongphai-drive", "Plays the game by a script, with no display: see docs/tools.md.",
                                 launch);
    commandLine.option("SCRIPT", file, "One command a line; - is the standard input");
    commandLine.option("--monkey", monkey, "Plays so many random steps against a troubled sandbox instead", "STEPS");
    return commandLine.run(argc, argv,
                           [&] { return monkey.empty() ? playScript(launch, file) : playMonkey(launch, monkey); });
}
