#pragma once

#include "base/clock.h"

namespace sandbox {

/// The number of the local day that holds the time: one more each midnight, so two days' difference is whole days.
std::int64_t dayNumber(const base::Clock& clock, base::UnixTime time);

} // namespace sandbox
