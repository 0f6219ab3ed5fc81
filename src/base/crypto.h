#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

inline constexpr std::size_t kKeySize = 32;

/// From the system's generator: no seed repeats them.
std::string secureRandomBytes(std::size_t count);

/// Encrypts and authenticates (AES-256-GCM) under a key of kKeySize bytes.
std::string seal(std::string_view key, std::string_view plain);

/// Absent when the key is wrong or a byte was changed.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

} // namespace base
