#pragma once

#include "base/chips.h"
#include "base/log.h"
#include "base/saturated.h"

namespace hilo {

/// A running total of amounts that the server tells, stakes and wins, which a faulty server can take past the range of
/// chips: it is held at the end of the range, and the log says so.
inline base::Chips toldSum(base::Chips held, base::Chips added) {
    base::Chips sum = 0;
    if (!__builtin_add_overflow(held, added, &sum))
        return sum;
    base::log::warn("hilo: {} and {} told by the server make more chips than there are", held, added);
    return base::saturatedSum(held, added);
}

} // namespace hilo
