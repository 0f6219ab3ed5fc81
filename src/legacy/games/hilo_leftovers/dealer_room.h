#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace legacy {

/// The older Hi-Lo room row of 21 columns. Against the live row it has no banker's minimum and never reads a 22nd
/// column; a row that ends before a column leaves 0 there, and the chip and gift lists hold the columns there are.
struct DealerRoom {
    std::int64_t level = 0;
    std::int64_t type = 0;
    std::int64_t ante = 0;
    std::int64_t readytime = 0;
    std::int64_t bettime = 0;
    std::int64_t playercount = 0;
    std::int64_t fee = 0;
    std::int64_t minchip = 0;
    std::int64_t maxchip = 0;
    std::vector<std::int64_t> chip;    ///< the four bet chips, columns 10 to 13
    std::int64_t dealerfee = 0;        ///< the croupier's tip
    std::int64_t limit = 0;            ///< the most a quick match seats here with
    std::vector<std::int64_t> present; ///< the four money gifts, columns 16 to 19
    std::int64_t quickLimit = 0;
    std::int64_t maxLimit = 0;
    std::int64_t online = 0; ///< not filled from the row
    std::int64_t tid = 0;    ///< not filled from the row

    /// The numbers of one room as the hall's room list holds them, column 1 first.
    void init(std::span<const std::int64_t> data);
};

/// The package's music table, which is empty: its sounds are all effects.
inline constexpr std::array<std::string_view, 0> kHiloMusic{};

} // namespace legacy
