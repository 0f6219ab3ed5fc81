#pragma once

#include "baker/art/art_book.h"

namespace baker {

/// The pictures in rows at single density, each on a plate that shows its bounds, with its name below.
Canvas drawContactSheet(const std::vector<const Picture*>& pictures);

} // namespace baker
