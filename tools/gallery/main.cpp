/*
 * Turns the command line into one request, picks catalog entries by the start of their name and by
 * shard, and then lists them, checks them with no display, or opens one in a window. The name is a
 * prefix when listing or checking, but must be exact to open a window. Each checked entry prints
 * its verdict and faults, and a single failure makes the exit status a failure.
 */
#include "base/files.h"
#include "base/strings.h"
#include "gallery/exhibition.h"

#include <fmt/core.h>

#include <cstdio>

namespace {

struct Request {
    app::Launch launch;
    std::string name;
    std::string shots;
    // One shard of one, so by default every matching name is taken.
    std::string shard = "1/1";
    bool list = false;
    bool check = false;
    bool parts = false;
};

/// The names that start with the one asked for, and of those the shard's.
std::vector<std::string> chosenNames(const gallery::Catalog& catalog, const Request& request) {
    int shard = 0;
    int shards = 0;
    // The two range tests together also keep the shard count at 1 or more, so the remainder taken
    // below never divides by zero.
    if (std::sscanf(request.shard.c_str(), "%4d/%4d", &shard, &shards) != 2 || shard < 1 || shard > shards)
        throw std::runtime_error("a shard is written like 2/4");
    std::vector<std::string> names;
    int matches = 0;
    // Only names with the prefix advance the count, so shards divide the matches and not the whole
    // catalog: 2/4 takes the 2nd, 6th and 10th match.
    for (const auto& [name, entry] : catalog.entries())
        if (name.starts_with(request.name) && matches++ % shards == shard - 1)
            names.push_back(name);
    // Tests the matches, not the names taken: with three matches, shard 4/4 is rightly empty and
    // passes.
    if (matches == 0)
        throw std::runtime_error("no entry is named \"" + request.name + "\"; --list names them all");
    return names;
}

bool passes(const std::string& name, const gallery::Entry& entry, const Request& request) {
    const std::string file = base::joinPath(request.shots, base::replaceAll(name, "/", "-") + ".png");
    const auto faults = request.parts ? gallery::compareParts(entry, request.launch).faults
                                      : gallery::inspect(entry, request.launch, request.shots.empty() ? "" : file);
    fmt::print("{} {}\n", faults.empty() ? "ok  " : "FAIL", name);
    for (const std::string& fault : faults)
        fmt::print("       {}\n", fault);
    // Puts each verdict out before the next entry runs, even when output goes to a pipe.
    std::fflush(stdout);
    return faults.empty();
}

int serve(const Request& request) {
    gallery::Catalog catalog;
    gallery::addAllAreas(catalog);
    const std::vector<std::string> names = chosenNames(catalog, request);
    int failures = 0;
    // Listing wins over the checking options when both are given.
    if (request.list) {
        for (const std::string& name : names)
            fmt::print("{}\n", name);
    } else if (request.check || request.parts || !request.shots.empty()) {
        for (const std::string& name : names)
            failures += passes(name, catalog.entries().at(name), request) ? 0 : 1;
    } else if (catalog.entries().contains(request.name)) {
        gallery::open(catalog.entries().at(request.name), request.launch);
    } else {
        throw std::runtime_error("name one entry to open, or give --list, --shots, --check or --parts");
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    app::CommandLine commandLine("wongphai-gallery", "Shows each widget, effect, popup and screen.", request.launch);
    commandLine.option("NAME", request.name, "The entry to open in a window; else the start of the names to take");
    commandLine.flag("--list", request.list, "Name the entries");
    commandLine.option("--shots", request.shots, "Check the entries and write a PNG of each, with no display", "DIR");
    commandLine.flag("--check", request.check, "Check the entries without drawing them");
    commandLine.flag("--parts", request.parts,
                     "Check the entries, and that their next frames drawn in parts equal them drawn whole");
    commandLine.option("--shard", request.shard, "Take only the I-th of every N entries", "I/N");
    return commandLine.run(argc, argv, [&] { return serve(request); });
}
