#pragma once

#include "baker/source.h"

#include <functional>

namespace baker {

struct SourceFile {
    Path path;
    std::string package;
};

/// The making of a few files of the data tree.
struct Job {
    std::string origin;
    std::string package;
    std::string digest;               ///< of everything that decides the outputs
    std::vector<std::string> outputs; ///< relative to the data tree
    std::function<void(const Path& data)> run;
};

/// Where the baker keeps its own notes, inside the data tree.
inline constexpr std::string_view kNotesFolder = ".baker/";

/// Calls `work` with every index below `count`, on all processors or as many as the build may use. Returns the
/// message of each call's error, or "".
std::vector<std::string> runInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace baker
