#pragma once

#include "gallery/catalog.h"

namespace gallery {

/// Shows the entry with no display and gives what is wrong with it, a line each. Unless `shot` is empty, it also
/// writes a PNG of that name, whatever was wrong.
std::vector<std::string> inspect(const Entry& entry, const app::Launch& launch, const std::string& shot = {});

struct Comparison {
    std::vector<std::string> faults; ///< what is wrong with the entry, and each frame whose two pictures differ
    int framesInParts = 0;           ///< drawn over less than the whole window: a comparison that proves something
};

/// Shows the entry with no display, then draws its next frames each in parts over the one before and again whole.
Comparison compareParts(const Entry& entry, const app::Launch& launch);

/// Shows the entry in a window, until that is closed.
void open(const Entry& entry, app::Launch launch);

} // namespace gallery
