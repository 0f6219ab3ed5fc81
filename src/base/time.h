#pragma once

#include <chrono>

namespace base {

/// The unit of every delay and duration in the game.
using Millis = std::chrono::milliseconds;

} // namespace base

using namespace std::chrono_literals;
