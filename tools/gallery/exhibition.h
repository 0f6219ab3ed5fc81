#pragma once

#include "gallery/catalog.h"

namespace gallery {

/// Shows the entry with no display and gives what is wrong with it, a line each. Unless `shot` is empty, it also
/// writes a PNG of that name, whatever was wrong.
std::vector<std::string> inspect(const Entry& entry, const app::Launch& launch, const std::string& shot = {});

/// Shows the entry in a window, until that is closed.
void open(const Entry& entry, app::Launch launch);

} // namespace gallery
