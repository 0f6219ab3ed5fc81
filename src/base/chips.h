#pragma once

#include <cstdint>

namespace base {

/// An amount of the game's money.
using Chips = std::int64_t;

} // namespace base
