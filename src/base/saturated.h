#pragma once

#include <concepts>
#include <limits>

namespace base {

/// For amounts that a server chooses, whose sum may not fit: it stops at the end of the range.
template <std::integral Number>
Number saturatedSum(Number held, Number added) {
    Number sum = 0;
    if (!__builtin_add_overflow(held, added, &sum))
        return sum;
    return added > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

} // namespace base
