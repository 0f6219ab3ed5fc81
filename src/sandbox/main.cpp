/*
 * Runs the server as a command-line program. The options start from defaults, the command line
 * overrides them, and the server is then polled in a loop until a signal sets the stop flag. The
 * loop ends by returning from its function, so the server is destroyed before the process exits.
 */
#include "base/files.h"
#include "base/log.h"
#include "sandbox/server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

volatile std::sig_atomic_t stopping = 0;

// Starts from the program's own location, which Linux offers as a link, so the current folder
// doesn't matter.
std::string installedData() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../data";
}

std::string defaultState() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return base::joinPath(data, "wongphai-sandbox");
    const char* home = std::getenv("HOME");
    return base::joinPath(home ? home : ".", ".local/share/wongphai-sandbox");
}

void serve(const sandbox::Options& options, std::uint64_t seed) {
    const base::Clock clock = base::Clock::real();
    const std::unique_ptr<sandbox::Server> server = sandbox::startServer(options, clock, base::Random(seed));
    std::puts(base::Json{{"server", server->url()}}.dump().c_str());
    // A redirected stdout is buffered in blocks, so without the flush the line could stay unseen
    // while the server runs.
    std::fflush(stdout);
    base::log::info("Save that line as a file and start each client with --config FILE --profile FOLDER. Ctrl+C ends.");

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopping = 1; });
    while (!stopping) {
        // Sleeps only when a poll returns false; without the pause an idle loop would keep a core
        // busy.
        if (!server->poll())
            std::this_thread::sleep_for(2ms);
    }
}

} // namespace

int main(int argc, char** argv) try {
    sandbox::Options options{.dataFolder = installedData(), .stateFolder = defaultState()};
    std::uint64_t seed = base::Random::freshSeed();

    CLI::App command("Wong Phai's local stand-in server, for several clients on this machine.");
    const auto port = CLI::Range(0, 65535);
    command.add_option("--port", options.webPort, "HTTP port (default: a free one)")->check(port);
    command.add_option("--hall-port", options.hallPort, "Hall socket port (default: a free one)")->check(port);
    command.add_option("--state", options.stateFolder, "Folder of the accounts and uploads")->capture_default_str();
    command.add_option("--data", options.dataFolder, "The data tree (default: the one beside the program)");
    command.add_option("--seed", seed, "Repeats the cards and dice of a run");
    CLI11_PARSE(command, argc, argv);

    serve(options, seed);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "wongphai-sandbox: %s\n", error.what());
    return EXIT_FAILURE;
}
