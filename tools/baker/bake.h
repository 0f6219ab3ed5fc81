#pragma once

#include "baker/source.h"

namespace baker {

/// Brings the data tree up to date with the sources, and returns the number of jobs that this took.
std::size_t bake(const Path& assets, const Path& data);

/// Draws, side by side and named, the images whose name or manifest path contains one of `filters`.
void writeContactSheet(const Path& assets, const std::vector<std::string>& filters, const Path& sheet);

} // namespace baker
