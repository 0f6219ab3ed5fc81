/*
 * Puts the game together and keeps it going. `play` sets the defaults, lets the options change
 * them, then builds the engine and the program and enters `runLoop`, all inside the callback of
 * `CommandLine::run`, so that an exception there becomes an exit status.
 */
#include "app/program.h"

#include "app/command_line.h"
#include "app/hall.h"
#include "base/log.h"
#include "engine/paths.h"

namespace app {

std::string Program::serverCommand(const std::string& /*line*/) {
    throw std::runtime_error("no sandbox is running");
}

void runLoop(engine::Engine& engine, Program& program) {
    while (!engine.quitting()) {
        // The step and the drawing are guarded apart, so a fault or a restart in the step is dealt
        // with before anything is drawn.
        program.guard([&] { engine.step(); });
        program.guard([&] { engine.render(); });
        engine.waitForNextFrame();
    }
}

// Backwards, the digit that changes fastest weighs most, so starts a second apart get seeds far
// apart: 1705294800 gives 008492, which is 8492, and 1705294801 gives 108492.
std::uint64_t seedAt(base::UnixTime time) {
    constexpr int kDigits = 6;
    std::uint64_t seed = 0;
    for (int digit = 0; digit < kDigits; ++digit, time /= 10)
        seed = seed * 10 + static_cast<std::uint64_t>(time % 10);
    return seed;
}

int play(int argc, char** argv) {
    Launch launch;
    launch.engine = {
        .window = true, .seed = seedAt(base::Clock::real().now()), .profile = engine::Paths::defaultProfile()};
    CommandLine commandLine("wongphai", "Wong Phai, a hall of Thai card and dice games.", launch);
    commandLine.flag("--fullscreen", launch.engine.fullscreen, "Fill the screen");
    commandLine.flag("--overlay", launch.overlay, "Show the animators, the texture memory and the frame rate");
    return commandLine.run(argc, argv, [&] {
        // The desktop platform is the development build, whose terminal is its debug console.
        if (launch.engine.platform == engine::Platform::Desktop)
            base::log::setConsoleLevel(base::log::Level::Debug);
        // Declared before the game, so that it is destroyed after it; the program holds a
        // reference to the engine.
        engine::Engine engine(launch.engine);
        const std::unique_ptr<Program> game = startGame(engine, launch.config);
        // Only the player's own run opens the desktop's browser; the tools and tests never do.
        if (auto* hall = dynamic_cast<Hall*>(game.get())) {
            hall->phone().setOpensLinks(true);
            hall->welcomeNewcomers();
            if (launch.overlay)
                hall->showOverlay();
        }
        runLoop(engine, *game);
        return EXIT_SUCCESS;
    });
}

} // namespace app
