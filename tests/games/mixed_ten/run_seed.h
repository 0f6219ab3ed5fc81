#pragma once

#include <cstdint>
#include <cstdlib>

namespace mixed_ten {

/// MIXED_TEN_SEED, for the runs that a failure found with a new seed must replay; `usual` when it is not set.
inline std::uint64_t seedOfTheRun(std::uint64_t usual) {
    const char* seed = std::getenv("MIXED_TEN_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : usual;
}

} // namespace mixed_ten
