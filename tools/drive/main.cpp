#include "base/files.h"
#include "drive/script.h"

int main(int argc, char** argv) {
    app::Launch launch;
    std::string file;
    app::CommandLine commandLine("wongphai-drive", "Plays the game by a script, with no display: see docs/tools.md.",
                                 launch);
    commandLine.option("SCRIPT", file, "One command a line; - is the standard input");
    return commandLine.run(argc, argv, [&] {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(file == "-" ? stdin : std::fopen(file.c_str(), "r"),
                                                                    &std::fclose);
        if (!input || base::folderExists(file))
            throw std::runtime_error(file.empty() ? "name a script, or - for the standard input"
                                                  : "cannot read " + file);
        drive::Driver driver(launch);
        return drive::Script(driver).run(input.get(), file) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
