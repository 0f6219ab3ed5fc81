#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace base {

/// The experience totals of one player level: from `x1` up to, but without, `x2`.
struct LevelExp {
    std::int64_t x1 = 0;
    std::int64_t x2 = 0;
};

/// Level 1 is the first row.
extern const std::array<LevelExp, 60> userLevelExp;

/// The level, 1 to 60, whose row holds the total; none beyond the table.
std::optional<int> levelOfExp(std::int64_t exp);

} // namespace base
