#pragma once

#include "base/chips.h"

#include <array>
#include <vector>

namespace hilo {

/// The chips that the table draws, smallest first. The atlas also holds 10,000,000, which no amount is split into.
inline constexpr std::array<base::Chips, 12> kChipValues{50,     100,     500,     1'000,     5'000,     10'000,
                                                         50'000, 100'000, 500'000, 1'000'000, 5'000'000, 50'000'000};

/// An amount as the chips that show it, largest first; what is left below the smallest chip shows none. No more than
/// `most` chips come back: a table never draws more for one amount than it has room for, however large it is.
std::vector<base::Chips> getBetTypeByMoney(base::Chips amount, std::size_t most);

} // namespace hilo
