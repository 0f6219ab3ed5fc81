/*
 * Turns a platform into its name and back through one table, with no value for an unknown name.
 */
#include "engine/platform.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Positions are the numeric values of `Platform`, so both must keep the same order.
constexpr std::array<std::string_view, 3> kNames{"android", "ios", "desktop"};

} // namespace

std::string_view nameOf(Platform platform) {
    return kNames.at(static_cast<std::size_t>(platform));
}

std::optional<Platform> platformNamed(std::string_view name) {
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    return static_cast<Platform>(found - kNames.begin());
}

} // namespace engine
