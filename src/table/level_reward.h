#pragma once

#include <cstdint>

namespace table {

/// Takes the user's experience after a hand, and asks for the reward of a level that is new. `sid` is the number under
/// which the web API knows the game's rewards.
void showExpPopu(std::int64_t exp, int sid);

} // namespace table
