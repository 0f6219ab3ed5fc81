#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The device that the game believes it runs on.
enum class Platform { Android, Ios, Desktop };

/// "android", "ios" or "desktop"
std::string_view nameOf(Platform platform);
std::optional<Platform> platformNamed(std::string_view name);

} // namespace engine
