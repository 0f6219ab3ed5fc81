/*
 * Reads the command line, then either writes a contact sheet or bakes, and turns exceptions into a
 * message and exit code 1.
 */
#include "baker/bake.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    // Strips the program's name and two folders: /w/build/tools/baker/baker gives /w/build, and so
    // /w/assets and /w/build/data as defaults.
    const baker::Path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    std::string assets = build.parent_path() / "assets";
    std::string data = build / "data";
    std::string sheet;
    std::vector<std::string> filters;

    CLI::App app("Bakes the sources under assets/ into the data tree.");
    app.add_option("--assets", assets, "The folder of the packages")->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "The data tree");
    auto* sheetOption = app.add_option("--sheet", sheet, "Write a contact sheet to this PNG file instead of baking");
    app.add_option("filter", filters, "Part of an image's name or of its manifest's path")->needs(sheetOption);
    CLI11_PARSE(app, argc, argv);

    // The data tree may not exist yet, which weakly_canonical accepts and canonical does not.
    if (!sheet.empty())
        baker::writeContactSheet(std::filesystem::canonical(assets), filters, sheet);
    else if (const auto count =
                 baker::bake(std::filesystem::canonical(assets), std::filesystem::weakly_canonical(data)))
        fmt::print("Baked {} jobs.\n", count);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
