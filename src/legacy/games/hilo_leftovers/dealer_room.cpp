/*
 * Copies a room's row into the struct by 1-based column number, so the numbers in the code are the
 * row's own.
 */
#include "legacy/games/hilo_leftovers/dealer_room.h"

namespace legacy {

void DealerRoom::init(std::span<const std::int64_t> data) {
    const auto column = [&](std::size_t number) { return number <= data.size() ? data[number - 1] : 0; };
    // Both ends are included and the row's end cuts the range short: with 11 numbers, columns(10,
    // 13) gives two values.
    const auto columns = [&](std::size_t first, std::size_t last) {
        std::vector<std::int64_t> values;
        for (std::size_t number = first; number <= last && number <= data.size(); ++number)
            values.push_back(data[number - 1]);
        return values;
    };
    // The order is the column order, index 0 taking column 1 and index 8 column 9; moving an entry
    // changes which column fills it.
    std::int64_t* const singles[] = {&level,       &type, &ante,    &readytime, &bettime,
                                     &playercount, &fee,  &minchip, &maxchip};
    for (std::size_t index = 0; index < std::size(singles); ++index)
        *singles[index] = column(index + 1);
    chip = columns(10, 13);
    dealerfee = column(14);
    limit = column(15);
    present = columns(16, 19);
    quickLimit = column(20);
    maxLimit = column(21);
}

} // namespace legacy
