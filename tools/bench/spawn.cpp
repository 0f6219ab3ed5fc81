/*
 * Runs a program as a child process and collects what it prints into a Run. The child writes lines
 * with print() and printMoment(); runProgram() reads them back as pairs until the pipe closes,
 * then reaps the child for its peak memory. Moments can be compared across the two processes
 * because the steady clock counts from the same origin in both. prepareEnvironment() must come
 * before the runs that are to inherit its settings.
 */
#include "bench/spawn.h"

#include "base/strings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace {

// Linux gives ru_maxrss in KiB, so 2048 becomes 2 MiB.
constexpr double kKibPerMib = 1024;

std::filesystem::path thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Its standard output read to the end; its errors go to a file that is shown only when it fails.
Run runProgram(const std::filesystem::path& program, std::vector<std::string> arguments) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    const std::filesystem::path errors = std::filesystem::temp_directory_path() / fmt::format("bench-{}.log", getpid());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must not change before the spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Taken before the spawn, so that creating the process counts towards its start.
    Run run{.spawned = Clock::now()};
    pid_t child = 0;
    const int refusal = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The pipe ends only when its last writer is closed; with this copy open the loop below would
    // never finish.
    close(output[1]);
    if (refusal != 0) {
        close(output[0]);
        throw std::runtime_error(fmt::format("cannot start {}", program.string()));
    }

    const std::unique_ptr<FILE, decltype(&std::fclose)> lines(fdopen(output[0], "r"), &std::fclose);
    char name[128];
    char value[128];
    // The width of 127 leaves room for the terminating zero. Blanks and line ends both separate,
    // so neither a name nor a value may contain a blank; a repeated name keeps its last value.
    while (std::fscanf(lines.get(), "%127s %127s", name, value) == 2)
        run.figures[name] = value;

    int status = 0;
    rusage usage{};
    // Reaps after the output is drained, so the child cannot hang on a full pipe. The usage is
    // this child's, not a peak over earlier ones.
    wait4(child, &status, 0, &usage);
    run.peakMib = static_cast<double>(usage.ru_maxrss) / kKibPerMib;
    // Death by a signal counts as failure too. The throw skips the removal below, which keeps the
    // log.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(
            fmt::format("{} failed; its errors are in {}", base::join(arguments, " "), errors.string()));
    std::filesystem::remove(errors);
    return run;
}

} // namespace

double Run::msSinceSpawn(std::string_view name) const {
    // For a clock in nanoseconds, a spawn at 5,000,000,000 and a printed 5,250,000,000 give 250
    // ms.
    const Clock::duration at(static_cast<Clock::rep>(number(name)));
    return std::chrono::duration<double, std::milli>(at - spawned.time_since_epoch()).count();
}

double Run::number(std::string_view name) const {
    const auto found = figures.find(name);
    if (found == figures.end())
        throw std::runtime_error(fmt::format("no figure {}", name));
    return std::stod(found->second);
}

void prepareEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Run runBare() {
    return runProgram(thisProgram().parent_path() / "wongphai-bench-bare", {});
}

Run runPart(std::string_view part) {
    return runProgram(thisProgram(), {std::string(part)});
}

void printMoment(std::string_view name, Clock::time_point moment) {
    fmt::print("{} {}\n", name, moment.time_since_epoch().count());
    std::fflush(stdout);
}

void print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

} // namespace bench
