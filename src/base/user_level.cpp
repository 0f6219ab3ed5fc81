#include "base/user_level.h"

#include <algorithm>

namespace base {

namespace {

constexpr std::array<std::int64_t, 60> kLevelEnds{
    620,       2030,      4670,      9300,      17060,     29500,     48640,     76970,     117480,    182480,
    267480,    377480,    517480,    692480,    912480,    1182480,   1512480,   1912480,   2382480,   2942480,
    3602480,   4362480,   5252480,   6272480,   7442480,   8772480,   10282480,  11982480,  13902480,  16052480,
    18452480,  21112480,  24072480,  27342480,  30942480,  34942480,  39292480,  44042480,  49242480,  54892480,
    61042480,  67742480,  74992480,  82792480,  91242480,  100342480, 110092480, 120592480, 131842480, 143892480,
    156742480, 170492480, 185142480, 200742480, 217342480, 234992480, 253742480, 273642480, 294742480, 317042480};

constexpr auto levelRows() {
    std::array<LevelExp, kLevelEnds.size()> rows;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = {row == 0 ? 0 : kLevelEnds[row - 1], kLevelEnds[row]};
    return rows;
}

} // namespace

constinit const std::array<LevelExp, 60> userLevelExp = levelRows();

std::optional<int> levelOfExp(std::int64_t exp) {
    if (exp < 0 || exp >= kLevelEnds.back())
        return std::nullopt;
    return static_cast<int>(std::ranges::upper_bound(kLevelEnds, exp) - kLevelEnds.begin()) + 1;
}

} // namespace base
