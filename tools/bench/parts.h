#pragma once

#include <string_view>

namespace bench {

/// Set to 1 for frames drawn whole; the parts, each in a process of its own, read it.
inline constexpr const char* kWholeFramesVariable = "WONGPHAI_BENCH_WHOLE_FRAMES";

/// Runs one part of the bench in this process, and prints its figures. False for a part that does not exist.
///
/// - `start`: from the start of the process to the load screen and to the login face, then the processor's time while
///   the login face stands still
/// - `table`: the frames of the busiest moment at a Dummy table
/// - `popups`: each popup of the lobby's buttons, from the tap to its first frame
/// - `growth`: a frame's own time with 1,000 and with 10,000 moving nodes
/// - `rest`: the processor's time in the lobby with its ambient animations, and at a Dummy table between hands
bool runHere(std::string_view part);

} // namespace bench
