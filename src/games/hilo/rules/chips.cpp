/*
 * Splits an amount greedily, repeating the largest chip that still fits before trying a smaller
 * one.
 */
#include "games/hilo/rules/chips.h"

#include <algorithm>

namespace hilo {

std::vector<base::Chips> getBetTypeByMoney(base::Chips amount, std::size_t most) {
    std::vector<base::Chips> chips;
    // 780 gives 500, 100, 100 and 50; the last 30 shows no chip.
    for (auto value = kChipValues.rbegin(); value != kChipValues.rend() && amount > 0 && chips.size() < most;) {
        if (*value > amount) {
            ++value;
            continue;
        }
        chips.push_back(*value);
        amount -= *value;
    }
    return chips;
}

} // namespace hilo
