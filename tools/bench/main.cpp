// Measures the game against a bare OpenGL window on this machine, and prints one `name value` a line. Each part runs in
// a process of its own, so that a start is a real start and a peak of memory belongs to one thing; `wongphai-bench
// PART` runs one part in this process, for a profiler.

#include "bench/parts.h"
#include "bench/report.h"
#include "bench/spawn.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

/// Runs of the bare window, of the game's start and of the table, of which the medians count: another program that
/// takes the processor for a moment should not decide a figure.
constexpr int kRuns = 3;

void printUsage() {
    fmt::print(stderr, "usage: wongphai-bench [--whole-frames] [start | table | popups | growth | rest]\n");
}

/// The figures of all parts, each part in a fresh process, against the bare window's.
void measureAll() {
    bench::Report report;
    report.noteLoad();
    for (int run = 0; run < kRuns; ++run) {
        report.addBare(bench::runBare());
        report.addStart(bench::runPart("start"));
        report.addTable(bench::runPart("table"));
        report.addRest(bench::runPart("rest"));
    }
    report.addPopups(bench::runPart("popups"));
    report.addGrowth(bench::runPart("growth"));
    report.print();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--whole-frames") {
        setenv(bench::kWholeFramesVariable, "1", 1);
        --argc, ++argv;
    }
    const std::string_view part = argc > 1 ? argv[1] : "";
    try {
        bench::prepareEnvironment();
        if (argc == 1)
            measureAll();
        else if (argc > 2 || !bench::runHere(part))
            return printUsage(), EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wongphai-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
