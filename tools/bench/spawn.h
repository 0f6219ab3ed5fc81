#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace bench {

using Clock = std::chrono::steady_clock;

/// What a part printed, by name, and what it cost.
struct Run {
    std::map<std::string, std::string, std::less<>> figures;
    Clock::time_point spawned; ///< just before the process was started
    double peakMib = 0;        ///< the most memory it held at once

    double number(std::string_view name) const;

    /// From the start of the process to a moment that it printed as the steady clock's count.
    double msSinceSpawn(std::string_view name) const;
};

/// The same OpenGL with no display and no sound card for every part, and for the bare window.
void prepareEnvironment();

/// The bare OpenGL window, the program beside this one.
Run runBare();

/// `wongphai-bench PART` in a process of its own.
Run runPart(std::string_view part);

/// What a part prints, as `name value`.
void print(std::string_view name, double value);

/// A moment, as a part prints it for the bench to set against the start of its process.
void printMoment(std::string_view name, Clock::time_point moment);

} // namespace bench
