#pragma once

#include "base/clock.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace app {

/// What runs on the engine, as the loop and the tools see it.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    virtual ~Program() = default;

    /// Everything that may call into the program (a step, a poll, a paint) runs through here, never nested. It is the
    /// program's chance to catch a fault, and to restart afterwards.
    virtual void guard(const std::function<void()>& work) { work(); }

    /// What the error screen is about; empty while all is well.
    virtual std::string fault() const { return {}; }

    /// Runs a line of the sandbox's console and gives its answer. Throws when it is refused.
    virtual std::string serverCommand(const std::string& line);
};

/// `config` is the file of settings; empty for the defaults.
using ProgramFactory = std::function<std::unique_ptr<Program>(engine::Engine& engine, const std::string& config)>;

/// The game itself.
std::unique_ptr<Program> startGame(engine::Engine& engine, const std::string& config);

/// Steps and draws at the engine's pace until the program or the player quits.
void runLoop(engine::Engine& engine, Program& program);

/// The seed of a game that is given none: the last six digits of the time, backwards.
std::uint64_t seedAt(base::UnixTime time);

/// All of `wongphai`: reads the options, opens the window and plays. Gives the exit status.
int play(int argc, char** argv);

} // namespace app
